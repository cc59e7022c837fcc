#pragma once
// The few places where the program meets the desktop: fonts, colours, keyboard layout.
#include <QColor>
#include <QString>
#include <QStringList>

class QWidget;

namespace Platform {

// Maps the font families the program asks for to free Arabic fonts of the system.
void installFontSubstitutions();

// Colour of a colour identifier ("clGreen", "clWindow", "$00FF0000", ...); invalid when
// the name is unknown.
QColor colourFromName(const QString &name);
// Every colour identifier colourFromName knows by name (no "$" numbers): the fixed colours,
// then the system colours.
QStringList colourNames();

// A colour as the platform stores it as a number: 0x00BBGGRR.
QColor colourFromBgr(quint32 bgr);

// The program's style over the desktop's, for the whole application: the control that has the
// keyboard focus is marked clearly, whatever kind of control it is. Installed once.
void installStyle();

// How long the pointer rests on a control before its hint appears, for the whole
// application (0: at once).
void setHintPause(int ms);
// How long a hint stays up, for every control of the application that does not set its own.
void setHintHidePause(int ms);

// Arabic keyboard layout for a text box that receives the focus: the desktop keeps the
// user's own layout switching, so this does nothing here.
void activateArabicKeyboard();

// The desktop calculators tried, in this order, on PATH.
QStringList calculatorPrograms();
// Starts the first desktop calculator found on PATH, detached and without arguments; when
// none is installed (or it cannot be started) the message box says so. parent: the window
// the command came from.
void openCalculator(QWidget *parent);
inline const QString kNoCalculator =
    QStringLiteral("لم يتم العثور على برنامج الحاسبة في هذا النظام");

} // namespace Platform
