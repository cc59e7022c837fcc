#pragma once
// The letters box of every window: a right-to-left list of letter lines in columns filled
// top to bottom, and the routines that fill and lay out any list widget as one. They take
// the order, the letter scheme and the code mode as arguments and read no window's state.
#include "Letters.h"

#include <QListWidget>
#include <QString>
#include <QStringList>

class Corpus;

class LettersBox : public QListWidget
{
public:
    // Green Times New Roman lines, right to left, in columns filled top to bottom, one
    // line selectable, never sorted by the box.
    explicit LettersBox(QWidget *parent = nullptr);

    // Gives any list widget the look of the letters box.
    static void setUp(QListWidget *box);

    static constexpr int kItemHeight = 19;   // height of a letter line
    // Lays the box out in a number of columns of equal width and returns that width; a
    // column never cuts its lines, so a box too narrow for its columns scrolls sideways.
    static int applyColumns(QListWidget *box, int columns);

    // What the lines depend on besides the text: the order, the letter scheme, the code
    // mode, and the orthography's alphabet taken from the corpus.
    static Letters::Context context(Letters::Order order, Letters::Scheme scheme, bool codeMode, const Corpus &corpus);

    // Replaces the lines of a box, in the order given.
    static void setLines(QListWidget *box, const QStringList &lines);
    // The lines of a box as shown, in order, header and rule lines included.
    static QStringList lines(const QListWidget *box);

    // The letters box of a text (Letters::singleText): the letter count, the letter lines
    // with their counts padded to the mask's digits, then the letters that do not occur.
    // An empty text leaves the box unchanged.
    static void showText(QListWidget *box, const QString &text, const QString &mask, const Letters::Context &ctx);

    // The letters of a box's letter lines (those between its two rule lines), in order.
    static QStringList letters(const QListWidget *box);
};
