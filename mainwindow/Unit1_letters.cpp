// Letters box, information bar and selection read-outs.
#include "Unit1.h"

#include "Corpus.h"
#include "Globals.h"
#include "Options.h"
#include "TStringGrid.h"
#include "Tri.h"

#include <QAction>
#include <QListWidget>
#include <QTextEdit>

void TForm1::buildLettersMenus() {}
