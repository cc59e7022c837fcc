// Search box, search commands and search options.
#include "Unit1.h"

#include "Corpus.h"
#include "Globals.h"
#include "Options.h"
#include "TStringGrid.h"
#include "Tri.h"

#include <QAction>
#include <QListWidget>
#include <QTextEdit>

void TForm1::buildSearchMenus() {}

void TForm1::BitBtn1Click() {}

void TForm1::bahte_2(const QString &phrase) { Q_UNUSED(phrase); }
