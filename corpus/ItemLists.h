#pragma once
// The item list: its add rules, and the saved item lists, files "<name>.qaima" in the folder
// "qaima" of the data folder, UTF-8 with byte-order mark, one item per line, CR LF.
#include <QString>
#include <QStringList>

namespace ItemLists {

inline const QString kExtension = QStringLiteral(".qaima");
inline const QString kMask = QStringLiteral("*.qaima");

// --- the list ---------------------------------------------------------------------------

// An item with a blank is a phrase; a list is a phrase list when some item is one.
bool isPhrase(const QString &item);
bool isPhraseList(const QStringList &items);

enum class Add {
    Added,        // the text may be appended
    Wildcard,     // holds the wildcard "؟": refused
    Nothing,      // empty, blanks only, or the entry box's placeholder: nothing happens
    MixedKinds,   // a word to a phrase list or a phrase to a word list: refused
    Duplicate     // an equal item is already listed: refused
};

// What adding the text to the list does. For Duplicate, *at (when given) is the index of
// the equal item.
Add check(const QStringList &items, const QString &text, const QString &placeholder, int *at = nullptr);

// The items not yet in the list, in order, each once (the list's own items are compared
// through a hash, so long lists take no longer than one pass).
QStringList missing(const QStringList &items, const QStringList &candidates);

// --- saved lists ------------------------------------------------------------------------

// "<data folder>/qaima"; empty without a data folder.
QString folder();
// The names of the saved lists, as the folder lists them.
QStringList names();
// The file of a saved list; empty when the name could leave the folder or is no file name.
QString pathOf(const QString &name);

enum class Save {
    Saved,
    Cancelled,    // empty name: nothing is saved and nothing is shown
    EdgeBlank,    // the name begins or ends with a blank
    Unsafe,       // the name could leave the folder ("/", "\", "..", control characters)
    Exists,       // a list of that name is saved already (listed, or its file exists)
    SameContent,  // a saved list holds exactly these lines
    Failed        // the folder or the file could not be written; an older file stays as it was
};

// Saves the items under the name, after the checks in the order above. listed are the names
// the window shows. The folder is made when missing; the file is written atomically.
Save save(const QString &name, const QStringList &items, const QStringList &listed);

// Reads a saved list (encoding by its byte-order mark). False, leaving items as they were,
// when the name is unsafe or the file cannot be read.
bool load(const QString &name, QStringList &items);

// Deletes a saved list (a file already gone counts as deleted). False when the name is
// unsafe or the file could not be deleted; a file that is a link is not deleted
// (TextFile::remove).
bool remove(const QString &name);

} // namespace ItemLists
