#pragma once
// The user's manual: a PDF document the program makes from the Arabic guide it carries, and
// the file it is written to before a viewer opens it.
#include <QByteArray>
#include <QString>

namespace Manual {

// The guide as it is embedded: "# " and "## " lines are headings, "- " lines list items,
// other lines are paragraphs.
QString text();

// The guide laid out right to left on A4 pages as a PDF document.
QByteArray pdf();

// Where the manual is written to be opened: "DAZ.pdf" in the data folder, or, without a
// data folder, in a folder of the program's own under the temporary folder.
QString openPath();

// Writes the manual to the path, atomically. False when it could not be written (the old
// file, if any, stays as it was).
bool writeTo(const QString &path);

} // namespace Manual
