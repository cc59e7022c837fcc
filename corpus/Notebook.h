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

// Largest page file the notebook reads, and so the largest it writes: a page is never
// saved into a file it could not read back. Far above any page typed by hand; a page pasted
// together from many whole texts can pass it, and is then refused when saved.
inline constexpr qint64 kPageMaxBytes = 256 * 1024 * 1024;

enum class Read {
    Done,      // the whole file was read
    Missing,   // no file there: an empty page
    Refused    // a file is there but was not read whole (too large, not a regular file, a
               // link to nothing, unreadable): it is never written over
};
// Reads a page file of at most maxBytes bytes; text is unchanged unless Done.
Read readPage(const QString &path, QString &text, qint64 maxBytes = kPageMaxBytes);

enum class Write {
    Done,
    TooLarge,  // more than maxBytes bytes: nothing written
    Link,      // the file is a link: nothing written through it (TextFile::isLinkInDataFolder)
    Failed     // nothing could be written; the old file stays
};
// Writes a page atomically, unless it would be larger than maxBytes bytes.
Write writePage(const QString &path, const QString &text, qint64 maxBytes = kPageMaxBytes);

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
// The message of a failed write (empty for Done).
QString message(Write result);

// Shown when a saved page is not opened because its file was not read whole.
inline const QString kUnreadable = QStringLiteral("تعذرت قراءة ملف هذه الصفحة");
// Shown when the scratch page's file was not read whole: it is not loaded and never
// written over.
inline const QString kScratchUnreadable = QStringLiteral("تعذرت قراءة ملف الصفحة غير المحفوظة ولن يُكتب فوقه");

} // namespace Notebook
