#pragma once
// The notebook's files: the scratch page "obs" in the data folder and the named pages in its
// folder "saf7a", one file "NAME.saf7a" each. Pages are plain text, lines ended by CR LF,
// UTF-8 without byte-order mark; reading accepts a byte-order mark or Windows-1256.
#include <QString>
#include <QStringList>

namespace Notebook {

inline const QString kExtension = QStringLiteral(".saf7a");

QString scratchPath();               // <data folder>/obs; empty without a data folder
QString pagesFolder();               // <data folder>/saf7a; empty without a data folder
QString pagePath(const QString &name);

// The saved page names, without their extension, sorted.
QStringList pageNames();

// Reads a page file; false (text unchanged) when it is missing or unreadable.
bool readPage(const QString &path, QString &text);
// Writes a page atomically; false when nothing could be written (the old file stays).
bool writePage(const QString &path, const QString &text);

// Why a name typed to save the page under is refused.
enum class Refusal {
    None,         // the page may be saved under the name
    Cancelled,    // empty answer: nothing shown
    EdgeBlank,    // begins or ends with a blank
    Unsafe,       // would leave the folder or cannot be a file name
    Exists,       // a page of that name is saved already
    SameContent   // the same text is saved already under another name
};

// The checks of saving under a name, in order: empty, edge blank, unsafe, existing name,
// same content among the pages saved in folder.
Refusal checkName(const QString &name, const QStringList &savedNames, const QString &text,
                  const QString &folder);

// The message of a refusal (empty for None and Cancelled).
QString message(Refusal refusal);

// Shown when a page could not be written.
inline const QString kWriteFailed = QStringLiteral("تعذر حفظ الصفحة");

} // namespace Notebook
