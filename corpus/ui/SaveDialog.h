#pragma once
// The program's one save dialog, shared by every text export of every window.
//
// An export sets the filter (or keeps the one last set), shows the dialog, and gets back
// the completed name: the name the user gave with the extension of the chosen filter
// appended ("*.doc" gives ".doc", "*.txt" gives ".txt"), always, also when the name
// already ends in one; an export may instead name the extension it always appends. The
// dialog keeps the completed name and the chosen filter for the next time. When a file of
// the completed name exists, the question box asks whether to replace it, about that name,
// before anything is written; a link of the data folder, which is never written through, is
// not asked about but refused at once. Writing is atomic: a failed write keeps the old file
// and is told in the message box.
//
// Tests answer the dialog through QueuedAnswers::save (the file name given and the filter
// chosen); no dialog is shown then.
#include <QByteArray>
#include <QString>
#include <QStringList>

class SaveDialog {
public:
    // The filters of the exports, "name|pattern" pairs.
    static constexpr const char *kWordOrText = "Word|*.doc|TXT|*.txt";   // most exports
    static constexpr const char *kWordOrTxt = "Word|*.doc|txt|*.txt";    // the main window's report and letters box
    static constexpr const char *kWord = "Word|*.doc";                   // notebook page, code table
    static constexpr const char *kPdf = "Pdf|*.pdf";                     // the manual

    enum class Encoding {
        Utf8WithBom,      // text reports, column, whole-text, letters-box and item-list exports
        SystemCodePage,   // notebook pages, code tables, letters lists: UTF-8 without byte-order mark
    };
    enum class Result { Saved, Cancelled, Failed };

    static SaveDialog &shared();

    void setFilter(const QString &filter);
    QString filter() const { return m_filter; }
    int filterIndex() const { return m_filterIndex; }    // the filter last chosen, from 1
    QString fileName() const { return m_fileName; }      // the name last completed

    // Shows the dialog with the current filter and returns the completed name; empty when
    // the dialog was cancelled or the user would not replace the existing file. With an
    // extension given, that one is appended whatever filter was chosen.
    QString choose(const QString &extension = QString());

    // Chooses the name as choose() does and writes the lines, each ended by CR LF.
    Result saveLines(const QStringList &lines, Encoding encoding, const QString &extension = QString());
    // The same with the filter set first.
    Result saveLines(const QString &filter, const QStringList &lines, Encoding encoding);
    // Sets the filter, chooses the name and writes the bytes as they are.
    Result saveBytes(const QString &filter, const QByteArray &bytes, const QString &extension = QString());

private:
    QString extensionOf(int index) const;

    QString m_filter = QString::fromLatin1(kWordOrText);
    int m_filterIndex = 1;
    QString m_fileName;
};
