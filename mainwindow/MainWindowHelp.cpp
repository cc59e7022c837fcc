// The help menu (the manual, the program's web page, the start-up settings dialog), the
// calculator, the display-box slider, and what the settings dialog and the slider ask of the
// main window.
#include "MainWindow.h"

#include "DisplayBox.h"
#include "DisplayHeightSlider.h"
#include "DivisionChooser.h"
#include "Globals.h"
#include "Manual.h"
#include "MenuItems.h"
#include "MessageBox.h"
#include "Modeless.h"
#include "Platform.h"
#include "SaveDialog.h"
#include "Settings.h"
#include "StartSettingsDialog.h"
#include "TStringGrid.h"
#include "TextFile.h"
#include "TriUtils.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLayout>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>
#include <QTextEdit>
#include <QUrl>

const char *const TForm1::kWebPage = "https://zilmora.org";

void TForm1::buildHelpMenus()
{
    // The help menu: the manual and the web page, then the settings dialog and the about
    // box (made with the tool windows' openers).
    N150 = menuBar()->findChild<QMenu *>(QStringLiteral("N150"));
    if (!N150) {
        N150 = menuBar()->addMenu(QStringLiteral("حول البرنامج       "));
        N150->setObjectName(QStringLiteral("N150"));
    }
    QAction *before = N150->actions().isEmpty() ? nullptr : N150->actions().constFirst();
    auto item = [this, before](const char *name, const QString &caption, const QKeySequence &key) {
        auto *a = new QAction(caption, N150);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(key);
        N150->insertAction(before, a);
        return a;
    };
    N27 = item("N27", QStringLiteral("كتيب تشغيل البرنامج       "), QKeySequence(Qt::CTRL | Qt::Key_K));
    N152 = item("N152", QStringLiteral("حفظ كتيب تشغيل البرنامج تحت اسم ..."), QKeySequence(Qt::CTRL | Qt::Key_S));
    N153 = item("N153", QStringLiteral("صفحة البرنامج على الموقع الرسمي"), QKeySequence(Qt::CTRL | Qt::Key_D));
    N150->insertSeparator(before);
    N154 = item("N154", QStringLiteral("إعدادات تضم اختيار الرسم القرآني الذي يبدأ به البرنامج"),
                QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(N27, &QAction::triggered, this, &TForm1::N27Click);
    connect(N152, &QAction::triggered, this, &TForm1::N152Click);
    connect(N153, &QAction::triggered, this, &TForm1::N153Click);
    connect(N154, &QAction::triggered, this, &TForm1::N154Click);

    // The calculator stands before the notebook in the tools menu.
    QAction *notebook = N47 && N12->actions().contains(N47) ? N47 : nullptr;
    N82 = new QAction(QStringLiteral("الحاسبة الخاصة بالوندوز"), N12);
    N82->setObjectName(QStringLiteral("N82"));
    N82->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_W));
    N12->insertAction(notebook, N82);
    connect(N82, &QAction::triggered, this, &TForm1::N82Click);

    // The display box's menu.
    connect(N211, &QAction::triggered, this, &TForm1::N211Click);
}

// ---------------------------------------------------------------- the manual

void TForm1::N27Click()
{
    const QString path = Manual::openPath();
    if (!Manual::writeTo(path)) {
        Unit10::showMessage(TextFile::failureMessage(
            QStringLiteral("تعذر إنشاء ملف كتيب تشغيل البرنامج\n")
                + Tri::isolatedPath(path.isEmpty() ? QStringLiteral("DAZ.pdf") : path),
            path));
        return;
    }
    // A desktop without a PDF viewer opens nothing: the user is told where the manual is.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        Unit10::showMessage(QStringLiteral("تعذر فتح كتيب تشغيل البرنامج بعارض ملفات PDF\nالكتيب محفوظ في الملف\n")
                            + Tri::isolatedPath(path));
}

void TForm1::N152Click()
{
    SaveDialog::shared().saveBytes(QString::fromLatin1(SaveDialog::kPdf), Manual::pdf(), QStringLiteral(".pdf"));
}

void TForm1::N153Click()
{
    // Without a browser the user gets the address to open it elsewhere.
    if (!QDesktopServices::openUrl(QUrl(QString::fromLatin1(kWebPage))))
        Unit10::showMessage(QStringLiteral("تعذر فتح صفحة البرنامج\nعنوانها\n")
                            + Tri::leftToRight(QString::fromLatin1(kWebPage)));
}

// ---------------------------------------------------------------- tools

void TForm1::N154Click()
{
    if (windows.form11)
        showModeless(windows.form11);
}

void TForm1::N82Click()
{
    Platform::openCalculator(this);
}

void TForm1::N211Click()
{
    if (windows.tawsi3a)
        windows.tawsi3a->exec();
}

// ---------------------------------------------------------------- the settings dialog and the slider

void TForm1::chooseOrthography(int value)
{
    const QList<QAction *> items = {N4, N5, N137, N140, N141, _N4};  // settings line 0: "1".."6"
    if (value >= 1 && value <= items.size())
        items[value - 1]->trigger();
}

void TForm1::chooseMaVariant(int value)
{
    const QList<QAction *> items = {N267, N268, N270};
    N44Click();  // the items offered under the orthography now in force, as when the menu opens
    if (value >= 1 && value <= items.size())
        items[value - 1]->trigger();
}

void TForm1::setBasmala(bool on)
{
    if (N286->isChecked() != on)
        N286->trigger();
    N286->setChecked(on);
}

void TForm1::setWawMerged(bool merged)
{
    if (Unit1::waw != merged)
        BitBtn5->click();
}

void TForm1::setLettersBoxShown(bool shown)
{
    N171->setChecked(shown);
    amakin();
}

void TForm1::setPageNumberingSwitch(bool modern)
{
    if (windows.Ikhtiyar_Souar)
        windows.Ikhtiyar_Souar->CheckBox2->setChecked(modern);
}

void TForm1::setDisplayFontSize(int size)
{
    QFont f = RichEdit1->font();
    f.setPointSize(size);
    DisplayBox::applyFont(RichEdit1, f);
}

void TForm1::setTableFontSize(int size)
{
    QFont f = StringGrid1->font();
    f.setPointSize(size);
    StringGrid1->setFont(f);
}

void TForm1::setTableRowHeight(int height)
{
    StringGrid1->setDefaultRowHeight(height);
}

void TForm1::setDisplayTextColour(const QString &name)
{
    const QColor colour = Platform::colourFromName(name);
    if (!colour.isValid())
        return;
    Unit1::clkhat = name;
    QPalette pal = RichEdit1->palette();
    pal.setColor(QPalette::Text, colour);
    RichEdit1->setPalette(pal);
    style();  // the text is written again in that colour
}

void TForm1::setDisplayBackColour(const QString &name)
{
    const QColor colour = Platform::colourFromName(name);
    if (!colour.isValid())
        return;
    QPalette pal = RichEdit1->palette();
    pal.setColor(QPalette::Base, colour);
    RichEdit1->setPalette(pal);
}

int TForm1::displayHeight() const { return RichEdit1->minimumHeight(); }

void TForm1::setDisplayHeight(int height)
{
    // No taller than the screen can show.
    if (const QScreen *s = screen())
        height = qMin(height, s->availableGeometry().height());
    RichEdit1->setFixedHeight(qMax(height, 1));
    amakin();
    repaint();
}

bool TForm1::saveSettings(const QStringList &lines)
{
    bidaya2 = lines;
    return Settings::save(bidaya2);
}
