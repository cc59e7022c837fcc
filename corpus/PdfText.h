#pragma once
// The text layer of a PDF document as Qt's PDF writer makes it: what a copy or a text tool
// gives back for the glyphs of Arabic text.
#include <QByteArray>

namespace PdfText {

// The document with its glyphs giving back the letters as they were typed:
// - each font's ToUnicode map gives a joined letter form as its letter and a ligature (lam
//   with alef, with or without hamza or madda, and any other the face draws) as its letters,
//   in reading order;
// - in right-to-left text, a glyph that stands for several characters (a ligature, or a
//   letter with the marks drawn over or under it) is marked as a span whose /ActualText
//   gives those characters from left to right, as a text tool that places the characters
//   of one glyph from left to right and then reverses right-to-left runs (poppler) needs
//   them; the marks' own glyphs are marked as giving nothing there, so that they are not
//   given twice. A tool that reads the maps only (mutool) reads the same text.
// The objects are written anew with a cross-reference table of their new offsets. A document
// that is not laid out as that writer lays it out comes back unchanged.
QByteArray withTypedText(const QByteArray &pdf);

} // namespace PdfText
