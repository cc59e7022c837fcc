// The openers of the division chooser, the verse chooser and the go-to-verse dialog.
#include "MainWindow.h"

#include "DivisionChooser.h"
#include "Globals.h"
#include "GoToVerseDialog.h"
#include "VerseChooser.h"

#include <QAction>
#include <QMenu>

void TForm1::buildChooserMenus()
{
    PopupMenu1->addSeparator();
    const auto item = [this](QAction *&a, const char *name, const QString &caption, void (TForm1::*command)()) {
        a = PopupMenu1->addAction(caption, this, command);
        a->setObjectName(QLatin1String(name));
    };
    item(N91, "N91", QStringLiteral("اختيار سُور ..."), &TForm1::N91Click);
    item(N186, "N186", QStringLiteral("اختيار أجزاء ..."), &TForm1::N186Click);
    item(N185, "N185", QStringLiteral("اختيار أحزاب ..."), &TForm1::N185Click);
    item(N187, "N187", QStringLiteral("اختيار صفحات ..."), &TForm1::N187Click);
    item(N96, "N96", QStringLiteral("اختيار آيات ..."), &TForm1::N96Click);
}

void TForm1::choosersPopup()
{
    // The surah chooser serves both tables; juz, hizb, pages and single verses the verse table.
    for (QAction *a : {N186, N185, N187})
        a->setEnabled(Unit1::ayat);
    N96->setVisible(Unit1::ayat);
}

void TForm1::openDivisionChooser(int kind)
{
    // The command checks for itself what its item offers: juz, hizb and pages only apply to
    // verses.
    if (!windows.Ikhtiyar_Souar || (kind != int(Choosers::Kind::Surahs) && !Unit1::ayat))
        return;
    windows.Ikhtiyar_Souar->open(Choosers::Kind(kind));
}

void TForm1::N91Click() { openDivisionChooser(int(Choosers::Kind::Surahs)); }
void TForm1::N186Click() { openDivisionChooser(int(Choosers::Kind::Juz)); }
void TForm1::N185Click() { openDivisionChooser(int(Choosers::Kind::Hizb)); }
void TForm1::N187Click() { openDivisionChooser(int(Choosers::Kind::Pages)); }

void TForm1::N96Click()
{
    if (windows.Form8 && Unit1::ayat)
        windows.Form8->open();
}

void TForm1::BitBtn4Click()
{
    // Only a verse table with rows has verses to go to.
    if (windows.Form2 && Unit1::ayat && !tableEmpty())
        windows.Form2->open();
}
