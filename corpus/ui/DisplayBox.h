#pragma once
// The display box of every window: a read-only right-to-left rich edit, and the routines
// that write and colour any rich edit. The routines take what they need (match options,
// pattern, colours) as arguments and read no window's state.
//
// Colouring works on the document through its own cursor, never through the box's
// cursor: the user's selection stays where it is and no selection read-out is run.
#include "Host.h"
#include "TriSearch.h"
#include "Weights.h"

#include <QColor>
#include <QString>
#include <QTextEdit>
#include <QVector>

#include <functional>
#include <optional>

class QMimeData;

class DisplayBox : public QTextEdit
{
public:
    // Read-only, right-to-left, right-aligned, wrapped at words, vertical scroll bar shown.
    explicit DisplayBox(QWidget *parent = nullptr);

    // Shows a text as the boxes show it (the undotted letters under the dotless display) and
    // keeps the text itself: what leaves the box (a copy, a drag, the selection a command
    // takes) is always the text, never its display form.
    void showText(const QString &source, bool dotless);
    // The text behind the box, one character for each one the box shows (a CR LF pair is one
    // line break, given as LF): the text last given to showText while the box still shows
    // it, else the box's own text.
    QString sourceText() const;
    // The selected part of sourceText(), line breaks as QTextCursor::selectedText gives them.
    QString selectedSource() const;
    // A copy or drag of the selection carries its source text (plain text only).
    QMimeData *createMimeDataFromSelection() const override;

    // Makes the box one of a single line: from then on its text is drawn at the largest size,
    // from the box's font size down to half of it, at which the ink of its letters and marks
    // fits the box's height with a few rows to spare, and stands centred on its ink. The box's
    // font keeps its size; the fitting follows the text, the font and the box's width.
    //
    // A text too tall even at half the size keeps that size and its lines, and the box shows
    // as many whole lines as fit, centred on their ink, with the vertical scroll bar to the
    // rest. The bar stops only where such a view starts: a line down (an arrow, a turn of the
    // wheel) goes to the next view, a page down to the view that starts after the last line
    // shown. The lines partly in view are not drawn, and each new text or fitting starts at its
    // first view. From then on the box owns its vertical scroll bar policy: on while the text
    // is too tall, off while it fits.
    void fitTextToHeight();

    // Gives a box the font family and size and the text colour of a display style.
    static void applyStyle(QTextEdit *edit, const DisplayStyle &d);

    // The text as the boxes show it: under the dotless display the letters of the first
    // script in their undotted forms, one for one; otherwise the text itself.
    static QString displayText(const QString &text, bool dotless);

    // Resets the box before it is written or coloured: every character in the text colour
    // (the box's palette text colour when invalid), no bold, italic or underline, and the
    // caret at the start.
    static void style(QTextEdit *edit, const QColor &text);
    // The box and every character of its text take the font's family and size; colours stay.
    static void applyFont(QTextEdit *edit, const QFont &font);

    // Colours every match of the pattern within positions start+1..L of the text shown.
    static void talween(int L, const QString &text, int start, QTextEdit *edit, const QString &pattern,
                        const Tri::MatchOptions &o, const QColor &colour);

    // Colours every window of the text that matches a weight pattern (the weight matcher, its
    // vowel slots taking the vowels of the set), overlapping windows included.
    static void talween_wazn(const QString &text, QTextEdit *edit, const QString &pattern, Weights::VowelSet vowels,
                             const QColor &colour);

    // Colours the pattern anchored at the end of the text (after an ending search); letters
    // is the letter count of the ending phrase (wildcards counted) that sizes the tail.
    static void talween_nihaya(const QString &text, int letters, QTextEdit *edit, const QString &pattern,
                               const Tri::MatchOptions &o, const QColor &colour);

    // Colours every character of the box whose counterpart in source (the text behind the box,
    // one character for one) is the letter once folded by the scheme; the caret goes to the
    // start. The colouring of a letters-box line.
    static void colourLetter(QTextEdit *edit, const QString &source, QChar letter, Tri::LetterScheme scheme,
                             const QColor &colour);

    // Colours only the k-th match among the first L characters and selects it, which brings
    // it into view; beforeSelect runs just before the box's selection is set. Returns the
    // letters and words of the text up to the end of the match, nothing when there is no
    // k-th match (the box is then left as it was).
    struct Occurrence {
        int letters = 0;
        int words = 0;
    };
    static std::optional<Occurrence> talween_mo3ayan(int k, int L, QTextEdit *edit, const QString &pattern,
                                                     const QString &text, const Tri::MatchOptions &o,
                                                     const QColor &colour,
                                                     const std::function<void()> &beforeSelect = {});

protected:
    void changeEvent(QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // A view of a text too tall for the box: the scroll position that centres the ink of its
    // lines, the last of them (it starts at the line of its own index), and the band of the
    // document it draws, from between the line before and its first to between its last and
    // the line after.
    struct Stop {
        int scroll = 0;
        int lastLine = 0;
        qreal top = 0, bottom = 0;
    };

    void fit();
    // Turns the vertical scroll bar on or off; the document takes the width left to it.
    void setScrollBarShown(bool shown);
    // A text too tall at the least size: the views of whole lines and the bar between them.
    void showByLines();
    // The view a move of the bar to a position lands on: the view there, else the nearest in
    // the direction of the move from the view shown, one view on at least.
    int stopFor(int scroll) const;
    void scrollBarAction(int action);
    void scrolled(int scroll);

    bool m_fit = false;
    bool m_fitting = false;
    QVector<Stop> m_stops;  // empty while the text fits
    int m_stop = 0;         // the view shown
    QString m_source;   // the text behind the box, line breaks as the document counts them
    QString m_shown;    // the box's text when m_source was given; empty: the box shows its source
};
