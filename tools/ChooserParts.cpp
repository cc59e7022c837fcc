/*
 * Holds helpers the chooser windows build from: four exclusive apply-mode radio buttons read back
 * as a Choosers::Mode, and the checked extend-selection box. It also fills a verse-number list
 * from the surah verse counts, works out a dialog height from the screen, and filters keys before
 * the controls see them. The functions keep no state, and each widget they create is parented to
 * the window passed in.
 */
#include "ChooserParts.h"

#include "TriTables.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScreen>

namespace ChooserParts {

Choosers::Mode ApplyModes::mode() const
{
    // Checked in the order isolate, add, exclude; when none of those is checked (display is, or
    // nothing in the group is yet) the result is Display.
    if (isolate->isChecked())
        return Choosers::Mode::Isolate;
    if (add->isChecked())
        return Choosers::Mode::Add;
    if (exclude->isChecked())
        return Choosers::Mode::Exclude;
    return Choosers::Mode::Display;
}

void ApplyModes::offerFor(bool tableEmpty)
{
    // Display stays enabled either way, so the group always has a choice left.
    for (QRadioButton *r : {isolate, add, exclude})
        r->setEnabled(!tableEmpty);
    if (tableEmpty)
        display->setChecked(true);
}

ApplyModes makeApplyModes(QWidget *parent, QRadioButton *&RadioButton1, QRadioButton *&RadioButton2,
                          QRadioButton *&RadioButton3, QRadioButton *&RadioButton4)
{
    ApplyModes m;
    m.isolate = new QRadioButton(QStringLiteral("عزل"), parent);
    m.display = new QRadioButton(QStringLiteral("عرض"), parent);
    m.add = new QRadioButton(QStringLiteral("إضافة"), parent);
    m.exclude = new QRadioButton(QStringLiteral("استثناء"), parent);
    auto *group = new QButtonGroup(parent);
    // Names run 1 to 4 in this list's order, the same order in which the buttons go to the
    // reference parameters below.
    int id = 1;
    for (QRadioButton *r : {m.isolate, m.display, m.add, m.exclude}) {
        r->setObjectName(QStringLiteral("RadioButton%1").arg(id++));
        group->addButton(r);
    }
    RadioButton1 = m.isolate;
    RadioButton2 = m.display;
    RadioButton3 = m.add;
    RadioButton4 = m.exclude;
    return m;
}

QCheckBox *makeExtendBox(QWidget *parent)
{
    auto *box = new QCheckBox(QStringLiteral("إتاحة مفتاحي الكنترول و الشيفت"), parent);
    box->setObjectName(QStringLiteral("CheckBox1"));
    box->setChecked(true);
    return box;
}

void fillVerseNumbers(QListWidget *list, int surahIndex)
{
    list->clear();
    // An index outside 0..kSurahs-1 gives n = 0, so the list is left empty instead of reading past
    // the table; if the first count were 7, index 0 would give items "1" to "7".
    const int n = surahIndex >= 0 && surahIndex < Tri::kSurahs ? Tri::kSurahVerseCounts[std::size_t(surahIndex)] : 0;
    QStringList numbers;
    numbers.reserve(n);
    for (int k = 1; k <= n; ++k)
        numbers << QString::number(k);
    list->addItems(numbers);
}

int tallHeight(const QWidget *w)
{
    // The widget's own screen comes first, so a window on another monitor uses that monitor's
    // available height, which excludes task bars; 700 is used when no screen is known.
    const QScreen *screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().height() - 30 : 700;
}

bool previewKey(const QKeyEvent *key, QLineEdit *entry, QWidget *list, const std::function<void()> &enter)
{
    // Return and Enter match by key code, '+' and '-' by the text they produce, so the keypad and
    // main-row keys both count.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        enter();
        return true;
    }
    if (key->text() == QLatin1String("+")) {
        entry->setFocus();
        entry->selectAll();
        return true;
    }
    if (key->text() == QLatin1String("-")) {
        list->setFocus();
        return true;
    }
    return false;
}

} // namespace ChooserParts
