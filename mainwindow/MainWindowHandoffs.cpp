// What the exports and hand-offs of the word-sort and phrase-sort windows ask of the main
// window: the item list's state, its clearing and the letters of their letters boxes, and
// the number analysis window in either mode.
#include "MainWindow.h"

#include "ItemListWindow.h"

void TForm1::clearItemList()
{
    if (windows.form4)
        windows.form4->ma7w();
}

bool TForm1::itemListEmpty() const { return itemListCount() == 0; }

void TForm1::lettersToItemList(const QStringList &letters, bool clearFirst)
{
    if (clearFirst) {
        clearItemList();
        idafakol(letters);
    } else {
        idafa_7ourouf(letters);
    }
}

void TForm1::openNumberAnalysisMode(int mode)
{
    if (mode == 1 || mode == 2)
        numberAnalysis(mode);
}
