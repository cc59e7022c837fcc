#pragma once
// Letter codes and number routines.
#include <QString>
#include <array>

namespace Tri {

// The 36 letters that carry a code, in slot order.
inline const QString kCodeLetters = QStringLiteral("ابتثجحخدذرزسشصضطظعغفقكلمنهويءأإآىئؤة");

// The code table in force (one value per letter of kCodeLetters).
extern std::array<qint64, 36> codes;

// Code sum of a text: the sum of the codes of its characters that are among the 36 letters.
qint64 jomal(const QString &text);

} // namespace Tri
