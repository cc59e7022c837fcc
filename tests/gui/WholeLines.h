#pragma once
// Reading a box whose text may need more lines than it shows: the rows each line of its
// document inks when drawn alone, the views a user gets going down the box with a key, and
// what keeps those views from reading the text whole.
#include "Colouring.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStringList>
#include <QTextLayout>
#include <QtTest>

#include <cmath>

// The first and last rows, in the document's coordinates, that one line of a text inks.
struct LineRows {
    int top = 0, bottom = 0;
};

// Each laid-out line of a box's text drawn alone on a clear sheet: the rows it inks, top to
// bottom. Lines that draw nothing are left out.
inline QVector<LineRows> lineRows(QTextEdit *box)
{
    QTextDocument *doc = box->document();
    const QSizeF size = doc->documentLayout()->documentSize();  // lays the text out
    const int pad = 200;  // room for marks standing out of the layout
    QImage sheet(int(std::ceil(size.width())) + 2 * pad, int(std::ceil(size.height())) + 2 * pad,
                 QImage::Format_ARGB32_Premultiplied);
    QVector<LineRows> out;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const QTextLayout *layout = b.layout();
        for (int i = 0; layout && i < layout->lineCount(); ++i) {
            sheet.fill(Qt::transparent);
            {
                QPainter p(&sheet);
                p.setPen(Qt::black);
                layout->lineAt(i).draw(&p, layout->position() + QPointF(pad, pad));
            }
            int top = -1, bottom = -1;
            for (int y = 0; y < sheet.height(); ++y) {
                const auto *row = reinterpret_cast<const QRgb *>(sheet.constScanLine(y));
                for (int x = 0; x < sheet.width(); ++x)
                    if (qAlpha(row[x]) != 0) {
                        if (top < 0)
                            top = y;
                        bottom = y;
                        break;
                    }
            }
            if (top >= 0)
                out.append({top - pad, bottom - pad});
        }
    }
    return out;
}

// One view of a box: the value of its vertical scroll bar and the rows it inks.
struct View {
    int scroll = 0;
    InkRows ink;
};

// The views of a box from where it stands, then after each press of the key (Down, a line;
// PageDown, a page) until the box no longer moves.
inline QVector<View> viewsGoingDown(QTextEdit *box, Qt::Key key)
{
    QScrollBar *bar = box->verticalScrollBar();
    QVector<View> views{{bar->value(), inkRows(box)}};
    for (int presses = 0; presses < 1000; ++presses) {
        QTest::keyClick(box, key);
        if (bar->value() == views.last().scroll)
            break;
        views.append({bar->value(), inkRows(box)});
    }
    return views;
}

// What keeps the views from reading the box's text whole: a view with ink on the viewport's
// first or last row (a line cut at an edge), and each line of the text that no view shows
// whole (inside the viewport clear of its edges, its first and last rows drawn). Empty when
// the text reads whole.
inline QStringList notReadWhole(QTextEdit *box, const QVector<View> &views)
{
    QStringList faults;
    for (const View &v : views)
        if (v.ink.anyIn(0, 0) || v.ink.anyIn(v.ink.height - 1, v.ink.height - 1))
            faults << QStringLiteral("the view at %1 inks rows %2..%3 of %4")
                          .arg(v.scroll).arg(v.ink.first).arg(v.ink.last).arg(v.ink.height);
    const QVector<LineRows> lines = lineRows(box);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        bool seen = false;
        for (const View &v : views) {
            const int top = lines[i].top - v.scroll, bottom = lines[i].bottom - v.scroll;
            seen = seen
                   || (top >= 1 && bottom <= v.ink.height - 2 && v.ink.anyIn(top - 1, top + 1)
                       && v.ink.anyIn(bottom - 1, bottom + 1));
        }
        if (!seen)
            faults << QStringLiteral("line %1 of %2 (rows %3..%4) is never shown whole")
                          .arg(i + 1).arg(lines.size()).arg(lines[i].top).arg(lines[i].bottom);
    }
    return faults;
}
