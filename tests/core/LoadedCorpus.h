#pragma once
// Base of the library tests that read the embedded text: a corpus of their own, loaded as the
// program loads it, with the first script installed.
#include "Corpus.h"
#include "TriTables.h"

#include <gtest/gtest.h>

void zilmoraInitResources();

class LoadedCorpusTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        zilmoraInitResources();
        Tri::surah_souar();
        c.loadStored();
        c.tahyiaa();
        install("1");
    }
    void install(const char *orthography)
    {
        c.installAtStartup(QString::fromLatin1(orthography));
        c.zubrani_show();
    }

    // Non-overlapping literal occurrences: the matcher's count for a pattern whose first
    // character does not come back in it, over a text without diacritics.
    static int literalCount(const QString &text, const QString &pattern)
    {
        int n = 0;
        for (qsizetype at = text.indexOf(pattern); at >= 0; at = text.indexOf(pattern, at + pattern.size()))
            ++n;
        return n;
    }

    Corpus c;
};
