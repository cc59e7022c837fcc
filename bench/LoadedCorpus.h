#pragma once
// A corpus of the benchmark's own in the first script (1) or the Hafs text (2), waw separated,
// loaded once as the program loads it.
#include "Corpus.h"
#include "TriTables.h"

#include <QString>

void zilmoraInitResources();

inline const Corpus &corpusIn(int orthography)
{
    static Corpus texts[2];
    static bool ready[2] = {false, false};
    const int i = orthography == 1 ? 0 : 1;
    if (!ready[i]) {
        zilmoraInitResources();
        Tri::surah_souar();
        Corpus &c = texts[i];
        c.loadStored();
        c.tahyiaa();
        c.installAtStartup(QString::number(orthography));
        c.zubrani_show();
        if (c.working().size() != Corpus::kVerses)
            qFatal("the text did not load");
        ready[i] = true;
    }
    return texts[i];
}
