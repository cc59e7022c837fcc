#pragma once
// A label for a line taken from the user's data: a result or summary line, a read-out, a page's
// name. However long the line, the label never widens its window: it takes the room the layout
// gives it. A line longer than that room is shown cut in its middle with an ellipsis, its start
// and its end kept, and the label's tooltip then shows the line whole (or the label's own
// tooltip, when that holds the line), wrapped to the screen's width and, were it taller than
// the room above or below the label, cut in its middle: it stands on the screen beside the
// pointer, never over it. A word-wrapped label wraps within its room.
#include <QLabel>

class LineLabel : public QLabel
{
    Q_OBJECT
public:
    explicit LineLabel(QWidget *parent = nullptr);
    explicit LineLabel(const QString &text, QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;
    // Whether the text is wider than the room the label has, and is shown cut.
    bool isCut() const;
    // The text as the label shows it: whole, or each line cut in its middle to the room.
    QString shownText() const;

protected:
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    QRect textRoom() const;
    bool elides() const;

    // The tooltip last shown, fitted to the screen, and what it was made from.
    QString m_tipOf, m_tip;
    QRect m_tipArea;
    QFont m_tipFont;
};
