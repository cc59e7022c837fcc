// Letter code tables and code mode: the opener of the letter code table window (tools
// menu), code mode in the table menu (code sums in the letters column), the numeric
// ordering item of the display box, and what the code window asks of the main window.
#include "MainWindow.h"

#include "CodeTableWindow.h"
#include "Globals.h"
#include "MenuItems.h"
#include "Options.h"
#include "Settings.h"
#include "TRadioGroup.h"
#include "TStringGrid.h"
#include "TypedTextWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>

void TForm1::buildCodeTableMenus()
{
    // The tools menu N12 is made by the tool commands, before this; the item heads it.
    QAction *first = N12->actions().value(0);
    N122 = addMenuItem(N12, "N122", QStringLiteral("شيفـرة الـحـروف     "));
    N12->insertAction(first, N122);
    N122->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    connect(N122, &QAction::triggered, this, &TForm1::N122Click);

    PopupMenu1->addSeparator();
    PopupMenu1->addAction(N280);
    N280->setVisible(false);
    connect(N280, &QAction::triggered, this, &TForm1::N280Click);
    connect(N160, &QAction::triggered, this, &TForm1::N160Click);
}

void TForm1::codeModePopup()
{
    N280->setVisible(codeComputationChecked() && !tableEmpty());
    N184->setEnabled(!N280->isChecked());
}

bool TForm1::codeComputationChecked() const
{
    return windows.form9 && windows.form9->N99->isChecked();
}

void TForm1::codeTableNotice()
{
    if (windows.form9)
        windows.form9->startUpNotice();
}

void TForm1::saveCodeComputation()
{
    // A damaged current table was not used, and code computation was off for that reason
    // alone: the marker keeps the user's setting for when the table is sound again.
    if (windows.form9 && windows.form9->damagedCurrentStands())
        return;
    Settings::setMarker(codeComputationChecked());
}

void TForm1::N122Click()
{
    if (windows.form9)
        windows.form9->exec();
}

void TForm1::N280Click()
{
    // The item has checked or unchecked itself. Code mode is offered only while code
    // computation is on; switching it off is always allowed.
    const bool on = N280->isChecked();
    if (on && !codeComputationChecked()) {
        N280->setChecked(false);
        return;
    }
    Unit1::h_s = Unit1::_hs = on ? QStringLiteral("    الشيفرة ") : QStringLiteral("    الحروف ");
    Unit1::_h = on ? QStringLiteral("الشيفرة") : QStringLiteral("الحروف");
    Unit1::_ah = on ? QStringLiteral("الشيفرة") : QStringLiteral("عدد الحروف");
    // One refill of the view for every step: the table is not drawn in between.
    StringGrid1->beginUpdate();
    StringGrid1->setCells(6, 0, Unit1::_ah);
    RadioGroup1->setItem(5, Unit1::_ah);
    codeColumnAgain();
    StringGrid1->endUpdate();
}

void TForm1::codeColumnAgain()
{
    // The no-result row keeps its cells and its summary line.
    if (tableEmpty())
        return;
    lettersColumnAgain();
    // Sorted by the letters column: sorted again by the new values.
    if (RadioGroup1->ItemIndex() == 5) {
        RadioGroup1->setItemIndex(-1);
        RadioGroup1->setItemIndex(5);
    }
}

void TForm1::N160Click()
{
    // The item has checked or unchecked itself; the code window's box follows it, and its
    // click sets the ordinal items and refreshes the read-out.
    const bool on = N160->isChecked();
    if (on && !codeComputationChecked()) {
        N160->setChecked(false);  // offered only while code computation is on
        return;
    }
    if (windows.form9 && windows.form9->CheckBox1->isChecked() != on) {
        windows.form9->CheckBox1->setChecked(on);
        return;
    }
    setNumericOrderingItems(on);
    codesChanged();
}

void TForm1::codesChanged()
{
    // The code sums on show were computed with the codes of their time.
    if (N280->isChecked()) {
        StringGrid1->beginUpdate();
        codeColumnAgain();
        StringGrid1->endUpdate();
    }
    // The whole-table letters box has a code line while code computation is on.
    if (Unit1::all && !tableEmpty())
        kol_ayat_souar(1, rows());
    selectrich();
    if (windows.form15)
        windows.form15->selectrich_2();
}

void TForm1::setNumericOrderingItems(bool on)
{
    N160->setChecked(on);
    N105->setChecked(!on);
    N106->setChecked(!on);
}

void TForm1::codeWindowClosed(bool codeComputation)
{
    if (!codeComputation && N280->isChecked())
        N280->trigger();
    N280->setVisible(codeComputation);
}
