#include "FileDialog.h"

#include "Settings.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QStyledItemDelegate>
#include <QTranslator>
#include <QTreeView>

namespace {

// The type of a file list entry in Arabic: a folder is "مجلد", a file "ملف" with its
// extension, as the desktop of the program's users names them.
QString arabicType(const QFileInfo &info)
{
    if (info.isRoot())
        return QStringLiteral("قرص");
    if (info.isDir())
        return QStringLiteral("مجلد");
    const QString suffix = info.suffix().toUpper();
    return suffix.isEmpty() ? QStringLiteral("ملف") : QStringLiteral("ملف ") + suffix;
}

constexpr int kTypeColumn = 2;   // of the file list: name, size, type, date

// Draws a widget's texts with a left-to-right painter. A painter starts in the application's
// direction, whatever the widget's: a left-to-right combo box would draw its path and its list
// right to left, and a push button with an icon, which aligns its text to the icon itself,
// would see that alignment turned around once more and its text pushed off the other edge.
class LeftToRightStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        const Qt::LayoutDirection before = painter->layoutDirection();
        painter->setLayoutDirection(Qt::LeftToRight);
        // A combo box's list item comes in the application's direction: in the box's own, its
        // icon goes before the path.
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        if (element == CE_MenuItem && item && widget) {
            QStyleOptionMenuItem own = *item;
            own.direction = widget->layoutDirection();
            QProxyStyle::drawControl(element, &own, painter, widget);
        } else {
            QProxyStyle::drawControl(element, option, painter, widget);
        }
        painter->setLayoutDirection(before);
    }
};

QStyle *leftToRightStyle()
{
    // One for every dialog, over the application's style; it lasts as long as the program.
    static QStyle *const style = new LeftToRightStyle(QStyleFactory::create(QApplication::style()->name()));
    return style;
}

// Qt's dialog reads its history as it is made: the settings are pointed first.
QWidget *withQtSettingsPointed(QWidget *parent)
{
    Settings::pointQtSettings();
    return parent;
}

} // namespace

FileDialog::FileDialog(QWidget *parent, const QString &caption)
    : QFileDialog(withQtSettingsPointed(parent), caption)
{
    setOption(QFileDialog::DontUseNativeDialog);
    // Room for the file list's four columns, dates whole (a smaller screen shrinks it).
    resize(860, 520);
    setLayoutDirection(Qt::RightToLeft);
    // Paths and filters ("Word (*.doc)") read left to right.
    for (const char *name : {"lookInCombo", "fileTypeCombo"}) {
        if (auto *combo = findChild<QComboBox *>(QLatin1String(name))) {
            combo->setLayoutDirection(Qt::LeftToRight);
            combo->view()->window()->setLayoutDirection(Qt::LeftToRight);   // its list
            combo->setStyle(leftToRightStyle());
        }
    }
    if (auto *edit = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))) {
        edit->setLayoutDirection(Qt::LeftToRight);
        if (edit->completer())
            edit->completer()->popup()->setLayoutDirection(Qt::LeftToRight);
        // Its context menu speaks Arabic: laid out right to left as every other menu.
        edit->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(edit, &QWidget::customContextMenuRequested, edit, [edit](const QPoint &pos) {
            QMenu *menu = edit->createStandardContextMenu();
            menu->setLayoutDirection(Qt::RightToLeft);
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(edit->mapToGlobal(pos));
        });
    }
    for (const char *name : {"listView", "treeView"}) {
        if (auto *view = findChild<QAbstractItemView *>(QLatin1String(name)))
            view->setItemDelegate(new FileListDelegate(view));
    }
    // Sizes, types and dates whole, as wide as their texts; the names take the rest.
    if (auto *tree = findChild<QTreeView *>(QStringLiteral("treeView"))) {
        QHeaderView *header = tree->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
}

QString FileListDelegate::displayText(const QVariant &value, const QLocale &locale) const
{
    const QString text = QStyledItemDelegate::displayText(value, locale);
    // First strong isolate ... pop directional isolate.
    return text.isEmpty() ? text : QChar(0x2068) + text + QChar(0x2069);
}

QString FileListDelegate::shownText(const QModelIndex &index) const
{
    QStyleOptionViewItem option;
    initStyleOption(&option, index);
    return option.text;
}

void FileListDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.column() == kTypeColumn)
        if (const auto *model = qobject_cast<const QFileSystemModel *>(index.model()))
            option->text = displayText(arabicType(model->fileInfo(index)), option->locale);
}

void FileDialog::showEvent(QShowEvent *event)
{
    // The buttons are made again as the dialog turns from open to save: styled as shown.
    if (auto *box = findChild<QDialogButtonBox *>()) {
        for (QAbstractButton *button : box->buttons())
            button->setStyle(leftToRightStyle());
    }
    QFileDialog::showEvent(event);
}

FileDialog::~FileDialog()
{
    Settings::pointQtSettings();
}

void FileDialog::setUpApplication()
{
    static bool done = false;
    if (!done) {
        done = true;
        auto *translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(QStringLiteral("qtbase_ar"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;   // not installed: Qt's texts stay English
    }
    Settings::pointQtSettings();
}

QString FileDialog::openFile(QWidget *parent, const QString &filter)
{
    FileDialog dialog(parent, QString());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(filter);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}
