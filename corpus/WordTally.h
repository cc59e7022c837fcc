#pragma once
// Words of a text and their tally: what every word statistic of the program scans.
//
// A word is a maximal run of characters that are letters (any Unicode letter category, so
// tatweel and the small yeh too) or one of the nine diacritics. Every other character ends
// the word: blank, line break, digit, punctuation, a mark outside the diacritic set. Two
// words are the same word only when they are equal code unit by code unit, diacritics
// included.
#include "TriLetters.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVector>

#include <algorithm>
#include <functional>

namespace Words {

// A letter or a diacritic (Tri::isWordChar), with the common characters of the text
// decided inline: the blank and line breaks, and the Arabic letters and marks U+0621..U+0652.
inline bool isWordChar(QChar c)
{
    const char16_t u = c.unicode();
    if (u == u' ' || u == u'\n' || u == u'\r')
        return false;
    if (u >= 0x0621 && u <= 0x0652)
        return true;
    return Tri::isWordChar(c);
}

// Calls onWord(QStringView word, qsizetype end) for every word of the text from the 1-based
// position start on, in text order; end is the 0-based index just past the word.
template <typename F>
void forEachWord(QStringView text, qsizetype start, F &&onWord)
{
    const qsizetype n = text.size();
    qsizetype begin = -1;
    for (qsizetype i = start < 1 ? 0 : start - 1; i < n; ++i) {
        if (isWordChar(text[i])) {
            if (begin < 0)
                begin = i;
        } else if (begin >= 0) {
            onWord(text.mid(begin, i - begin), i);
            begin = -1;
        }
    }
    if (begin >= 0)
        onWord(text.mid(begin), n);
}

// Progress of a scan: called now and then with the characters scanned and the total, the
// last time with done == total.
using Progress = std::function<void(qsizetype done, qsizetype total)>;

// Reports progress about a hundred times over a scan of total characters.
class Stride
{
public:
    Stride(const Progress &p, qsizetype total)
        : m_p(p), m_total(total), m_step(std::max<qsizetype>(1, total / 100)), m_next(m_step)
    {
    }
    void at(qsizetype done)
    {
        if (m_p && done >= m_next) {
            m_p(done, m_total);
            m_next = done + m_step;
        }
    }
    void finish()
    {
        if (m_p)
            m_p(m_total, m_total);
    }

private:
    const Progress &m_p;
    qsizetype m_total;
    qsizetype m_step;
    qsizetype m_next;
};

// The distinct words of a text in order of first occurrence, each with its count.
struct Tally {
    QStringList words;
    QVector<qint64> counts;      // counts[i] belongs to words[i]; each at least 1
    qint64 occurrences = 0;      // the sum of the counts

    int size() const { return int(words.size()); }
    bool isEmpty() const { return words.isEmpty(); }
};

// Builds a tally word by word, for scans that keep only some words. The words added are
// looked up by their text through a hash; the texts they are views of must outlive the
// builder.
class TallyBuilder
{
public:
    explicit TallyBuilder(qsizetype expectedWords = 0);
    // Counts the word; returns its index among the distinct words.
    int add(QStringView word);
    const Tally &tally() const { return m_tally; }
    Tally take() { return std::move(m_tally); }

private:
    Tally m_tally;
    QHash<QStringView, int> m_slot;
};

// The tally of the text from the 1-based position start to its end.
Tally tally(QStringView text, qsizetype start = 1, const Progress &progress = {});

// Every word occurrence of the text from position start, in text order. Equal words share
// one string.
QStringList wordByWord(QStringView text, qsizetype start = 1, const Progress &progress = {});

} // namespace Words
