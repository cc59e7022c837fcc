// The commands that open the item-list and comparison windows or hand them data, and the
// main window as the host those windows reach it through.
#include "MainWindow.h"

#include "Boxes.h"
#include "Comparison.h"
#include "ComparisonWindow.h"
#include "Globals.h"
#include "ItemListWindow.h"
#include "ItemLists.h"
#include "LettersBox.h"
#include "MenuItems.h"
#include "Modeless.h"
#include "TStringGrid.h"
#include "Tri.h"

#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>

// Adds the comparison item to the tools menu, the multi-item list command to the word statistics
// menu and the two send items plus the show item to the table menu, and wires the letters box
// items N92, N90, N109 and N113. Those four are created disabled in buildLettersMenus, which
// therefore has to run first, and are enabled here once connected.
void TForm1::buildWindowMenus()
{
    // Tools menu.
    N12 = menuBar()->findChild<QMenu *>(QStringLiteral("N12"));
    if (!N12) {
        N12 = menuBar()->addMenu(QStringLiteral("أدوات البرنامج     "));
        N12->setObjectName(QStringLiteral("N12"));
    }
    N255 = addMenuItem(N12, "N255", QStringLiteral("المقارنة بين مجـمـوعتين من السُور أو الآيات أو الكلمات"));
    N255->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Y));
    connect(N255, &QAction::triggered, this, &TForm1::showComparison);

    // Word statistics menu.
    wordStatistics->addSeparator();
    N78 = addMenuItem(wordStatistics, "N78", QStringLiteral("للبحث متعدد الحروف أو الكلمات أو العبارات -القائمة-"));
    N78->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(N78, &QAction::triggered, this, &TForm1::N78Click);

    // Table menu.
    PopupMenu1->addSeparator();
    N256 = addMenuItem(PopupMenu1, "N256", QStringLiteral("إرسال للمقارنة ( مجموعة رقم 1 )"));
    N1100 = addMenuItem(PopupMenu1, "N1100", QStringLiteral("إرسال للمقارنة ( مجموعة رقم 2 )"));
    N257 = addMenuItem(PopupMenu1, "N257", QStringLiteral("عرض المجموعـتين"));
    // The two send items fill group 1 or group 2 of the comparison window from the current table.
    connect(N256, &QAction::triggered, this, [this] { sendTableToComparison(1); });
    connect(N1100, &QAction::triggered, this, [this] { sendTableToComparison(2); });
    connect(N257, &QAction::triggered, this, &TForm1::showComparison);

    // Letters box menu: its letters to the item list.
    for (QAction *a : {N92, N90, N109, N113})
        a->setEnabled(true);
    // Without both rule lines around letter lines there is nothing to add: nothing happens.
    connect(N92, &QAction::triggered, this, [this] {
        const QStringList letters = LettersBox::letters(ListBox1);
        if (!letters.isEmpty())
            idafa_7ourouf(letters);
    });
    connect(N90, &QAction::triggered, this, [this] {
        const QStringList letters = LettersBox::letters(ListBox1);
        // Clearing and refilling happen only when the item list exists and the box holds letters,
        // so an empty box never wipes the list.
        if (!windows.form4 || letters.isEmpty())
            return;
        windows.form4->ma7w();
        idafakol(letters);
    });
    connect(N109, &QAction::triggered, this, [this] {
        if (windows.form4)
            windows.form4->ma7w();
    });
    connect(N113, &QAction::triggered, this, &TForm1::showItemList);
}

// Without the item-list window the count is 0, which itemListEmpty and the letters menu read as an
// empty list.
int TForm1::itemListCount() const { return windows.form4 ? windows.form4->ListBox1->count() : 0; }

void TForm1::N78Click()
{
    showItemList();
}

void TForm1::sendTableToComparison(int group)
{
    if (!windows.mo9raana)
        return;
    // An empty table still calls setGroup, with an empty list for that group.
    const int n = tableEmpty() ? 0 : rows();
    QVector<Comparison::Row> list;
    list.reserve(n);
    for (int r = 1; r <= n; ++r) {
        // Each row gives three cells. In verse mode they come from columns 0, 2 and 3. In surah
        // mode column 1 serves as both the first and the third cell, with column 2 between.
        if (Unit1::ayat)
            list.append({StringGrid1->Cells(0, r), StringGrid1->Cells(2, r), StringGrid1->Cells(3, r)});
        else
            list.append({StringGrid1->Cells(1, r), StringGrid1->Cells(2, r), StringGrid1->Cells(1, r)});
    }
    // The header of column 2 goes along as the group's caption.
    windows.mo9raana->setGroup(group, Unit1::ayat ? Comparison::Kind::Verses : Comparison::Kind::Surahs,
                               StringGrid1->Cells(2, 0), list);
}

void TForm1::idafakol(const QStringList &letters)
{
    TForm4 *list = windows.form4;
    if (!list)
        return;
    // appendAll runs without clearing; callers clear first when they want a fresh list, as N90 and
    // lettersToItemList do.
    list->appendAll(letters);
    list->RadioButton2->setChecked(false);
    showItemList();
}

void TForm1::idafa_7ourouf(const QStringList &letters)
{
    TForm4 *list = windows.form4;
    if (!list)
        return;
    // Letters are refused, with a message, when the list already holds phrases.
    if (ItemLists::isPhraseList(list->items())) {
        Unit1::ShowMessa(QStringLiteral("لا تستطيع إضافة هذه الحروف إلى عبارات"));
        return;
    }
    list->appendMissing(letters);
    list->RadioButton2->setChecked(false);
    showItemList();
}

// ----------------------------------------------------------------------- as the host

void TForm1::addToItemList(const QStringList &items, bool clearFirst)
{
    TForm4 *list = windows.form4;
    if (!list)
        return;
    // With clearFirst the list is emptied and refilled. Otherwise only appendMissing runs, and a
    // false result from it returns before the word search options are set or the list is shown.
    if (clearFirst) {
        list->ma7w();
        list->appendAll(items);
    } else if (!list->appendMissing(items)) {
        return;
    }
    list->setWordSearchOptions();
    // A cleared list is always shown; an append is shown only in verse mode.
    if (clearFirst || Unit1::ayat)
        showItemList();
}

void TForm1::offerToItemList(const QString &item)
{
    if (windows.form4)
        windows.form4->idhafa(item);
}

void TForm1::showItemList()
{
    TForm4 *list = windows.form4;
    if (!list)
        return;
    // An open list is brought to the front rather than being run a second time through exec.
    if (list->isVisible()) {
        list->raise();
        list->activateWindow();
        return;
    }
    list->exec();
}

void TForm1::sendToComparison(int group, const QStringList &items)
{
    if (!windows.mo9raana)
        return;
    QVector<Comparison::Row> list;
    list.reserve(items.size());
    for (int i = 0; i < items.size(); ++i)
        list.append(Comparison::resultRow(Comparison::Kind::Words, items[i], i + 1));
    windows.mo9raana->setGroup(group, Comparison::Kind::Words, QStringLiteral("الكلمة"), list);
}

void TForm1::showComparison()
{
    if (windows.mo9raana)
        showModeless(windows.mo9raana, true);
}

void TForm1::setListOption(ListOption option, bool on)
{
    switch (option) {
    // Exact sets only its global flag. OptionalShadda keeps the menu item and the global in step.
    // TableOnly goes through N88Click, as the menu choice would.
    case ListOption::Exact:
        Unit1::motabik = on;
        break;
    case ListOption::OptionalShadda:
        N133->setChecked(on);
        Unit1::talwee = on;
        break;
    case ListOption::TableOnly:
        // Table-only search stays off while the search runs across verses.
        if (on && N129->isChecked())
            return;
        N88->setChecked(on);
        N88Click();
        break;
    }
}

void TForm1::fillWholeTable(bool verses)
{
    // Verses fill through BitBtn3Click, surahs through BitBtn2Click.
    if (verses)
        BitBtn3Click();
    else
        BitBtn2Click();
}

void TForm1::showTableComplement() { N79Click(); }

void TForm1::messageToSearchBox(const QString &text) { howMessage(text); }
