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

void TForm1::zubrani_6(const QString &text, const QString &mask, QListWidget *box)
{
    Q_UNUSED(text); Q_UNUSED(mask); Q_UNUSED(box);
}

void TForm1::selectrich() {}
