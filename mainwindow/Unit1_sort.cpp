// Sorting the verse and surah table.
#include "Unit1.h"

#include "Corpus.h"
#include "Globals.h"
#include "Options.h"
#include "TStringGrid.h"
#include "Tri.h"

#include <QAction>
#include <QListWidget>
#include <QTextEdit>

void TForm1::buildSortMenus() {}

void TForm1::RadioGroup1Click(int item) { Q_UNUSED(item); }

void TForm1::BitBtn6Click() {}
