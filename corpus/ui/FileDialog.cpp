#include "FileDialog.h"

#include "Settings.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTranslator>

namespace {

// Shows every cell of the file list in the direction of its own text: a Latin name, a size
// or a date left to right, an Arabic name right to left, each in the column's place of the
// right-to-left list.
class OwnDirectionDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant &value, const QLocale &locale) const override
    {
        const QString text = QStyledItemDelegate::displayText(value, locale);
        // First strong isolate ... pop directional isolate.
        return text.isEmpty() ? text : QChar(0x2068) + text + QChar(0x2069);
    }
};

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
    setLayoutDirection(Qt::RightToLeft);
    // Paths and filters ("Word (*.doc)") read left to right.
    for (const char *name : {"lookInCombo", "fileNameEdit", "fileTypeCombo"}) {
        if (auto *widget = findChild<QWidget *>(QLatin1String(name)))
            widget->setLayoutDirection(Qt::LeftToRight);
    }
    if (auto *edit = findChild<QLineEdit *>(QStringLiteral("fileNameEdit")); edit && edit->completer())
        edit->completer()->popup()->setLayoutDirection(Qt::LeftToRight);
    for (const char *name : {"listView", "treeView"}) {
        if (auto *view = findChild<QAbstractItemView *>(QLatin1String(name)))
            view->setItemDelegate(new OwnDirectionDelegate(view));
    }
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
