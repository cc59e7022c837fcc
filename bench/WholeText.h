#pragma once
// The whole working text of the Hafs orthography as the benchmarks read it, one verse per
// line, with the conjunction waw separated or joined.
#include "Corpus.h"
#include "Globals.h"
#include "Options.h"

#include <QString>

inline QString hafsWorkingText(bool waw)
{
    Options::reset();
    Unit1::waw = waw;
    Corpus &c = corpus();
    c.loadStored();
    c.tahyiaa();
    c.installAtStartup(QStringLiteral("2"));
    if (c.working().size() != Corpus::kVerses)
        qFatal("the text did not load (%d lines)", int(c.working().size()));
    return c.working().join(QLatin1Char('\n'));
}
