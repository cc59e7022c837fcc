#pragma once
// Parts the choosers and the go-to-verse dialog share: the apply-mode buttons, the verse
// number list, the tall window height and the keys the windows see first.
#include "Choosers.h"

#include <functional>

class QCheckBox;
class QKeyEvent;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QWidget;

namespace ChooserParts {

// "عزل", "عرض", "إضافة", "استثناء": one exclusive group, named RadioButton1..4.
struct ApplyModes {
    QRadioButton *isolate = nullptr, *display = nullptr, *add = nullptr, *exclude = nullptr;
    Choosers::Mode mode() const;
    // With the table empty only display can be chosen (and is); otherwise all four.
    void offerFor(bool tableEmpty);
};
// Makes them and hands each to the window's member of its name as well.
ApplyModes makeApplyModes(QWidget *parent, QRadioButton *&RadioButton1, QRadioButton *&RadioButton2,
                          QRadioButton *&RadioButton3, QRadioButton *&RadioButton4);

// "إتاحة مفتاحي الكنترول و الشيفت" (CheckBox1), checked: Ctrl and Shift extend a selection.
QCheckBox *makeExtendBox(QWidget *parent);

// The list becomes the verse numbers "1" .. the verse count of surah index (from 0).
void fillVerseNumbers(QListWidget *list, int surahIndex);

// The height of the tall dialogs: the screen's height less 30 pixels.
int tallHeight(const QWidget *w);

// The keys a chooser sees before its controls: "+" selects the typed entry, "-" focuses the
// list, Enter runs `enter`. True when the key was one of them (it is then consumed).
bool previewKey(const QKeyEvent *key, QLineEdit *entry, QWidget *list, const std::function<void()> &enter);

} // namespace ChooserParts
