/*
 * Builds the pieces the result windows share and wires up their small behaviours. These are the
 * status line and its copy menu, the gauge, the sort choice in a column of its own, the window's
 * first size and placement, the number and divisor prompts, right-click menus with a preparation
 * step before each opening, and the code-mode test. Each builder returns a new widget owned by the
 * parent it is given.
 */
#include "ResultParts.h"

#include "Host.h"
#include "LineLabel.h"
#include "MessageBox.h"
#include "NumberInputBox.h"
#include "RowFilter.h"
#include "TRadioGroup.h"
#include "WindowPlacement.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace ResultParts {

QLabel *statusLine(QWidget *parent, int pixelSize, int height)
{
    auto *label = new LineLabel(parent);
    label->setObjectName(QStringLiteral("Label2"));
    label->setFixedHeight(height);
    label->setAlignment(Qt::AlignCenter);
    label->setLayoutDirection(Qt::LeftToRight);
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(pixelSize);
    label->setFont(f);
    label->setStyleSheet(QStringLiteral("color: maroon;"));
    return label;
}

QMenu *copyMenu(QLabel *line, const char *menuName, const char *itemName)
{
    auto *menu = new QMenu(line);
    menu->setObjectName(QLatin1String(menuName));
    QAction *copy = menu->addAction(QStringLiteral("نسخ"));
    copy->setObjectName(QLatin1String(itemName));
    // The text is read when the item is triggered, so the copy holds what the line shows at that
    // moment.
    QObject::connect(copy, &QAction::triggered, line, [line] { QApplication::clipboard()->setText(line->text()); });
    line->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(line, &QWidget::customContextMenuRequested, menu,
                     [line, menu](const QPoint &p) { menu->popup(line->mapToGlobal(p)); });
    return menu;
}

QProgressBar *gauge(QWidget *parent)
{
    auto *g = new QProgressBar(parent);
    g->setObjectName(QStringLiteral("Gauge1"));
    g->setFixedHeight(15);
    g->setTextVisible(false);
    // A range of 0..1 at value 0 draws an empty bar; a long command sets its own range, as the
    // sort sets 0..2n.
    g->setRange(0, 1);
    g->setValue(0);
    return g;
}

TRadioGroup *sortChoice(QWidget *parent, QBoxLayout *row, int width)
{
    auto *r = new TRadioGroup(QStringLiteral("  الترتيب حسب  "), parent);
    r->setObjectName(QStringLiteral("RadioGroup1"));
    r->setFixedWidth(width);
    // The stretch under the group keeps it at the top instead of letting it grow to the row's
    // height.
    auto *column = new QVBoxLayout;
    column->addWidget(r);
    column->addStretch(1);
    row->addLayout(column);
    return r;
}

void placeOver(QWidget *window, Host *host)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a screen the height falls back to 670, which gives 640. An available height of 1040
    // gives 1010, and one of 420 gives 400 through the floor.
    const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, window->width(), 670);
    window->resize(window->width(), std::max(400, avail.height() - 30));
    WindowPlacement::opensOver(window, [host] { return host ? host->mainWidget() : nullptr; });
}

bool askNumber(const QString &prompt, qint64 &value, const QString &invalidMessage, RowFilter::Width width)
{
    switch (RowFilter::readNumber(idkhal()->ask(prompt), value, width)) {
    case RowFilter::Read::Number: return true;
    case RowFilter::Read::Cancelled: return false;
    case RowFilter::Read::Invalid: Unit10::showMessage(invalidMessage); return false;
    }
    // Reached only by a value outside the three cases, which counts as no number.
    return false;
}

bool askDivisor(qint64 &divisor, const QString &invalidMessage, RowFilter::Width width)
{
    if (!askNumber(QStringLiteral("قابلية القسمة على "), divisor, invalidMessage, width))
        return false;
    // Reached only after a valid read, so a cancel or bad input has already returned false.
    if (divisor == 0) {
        Unit10::showMessage(RowFilter::kZeroDivisor);
        return false;
    }
    return true;
}

void contextMenu(QAbstractScrollArea *view, QMenu *menu, std::function<void()> prepare)
{
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    // prepare runs before each opening, so the items match the state at that click. The point
    // arrives in viewport coordinates, hence the viewport's mapping.
    QObject::connect(view, &QWidget::customContextMenuRequested, menu, [view, menu, prepare](const QPoint &p) {
        if (prepare)
            prepare();
        menu->popup(view->viewport()->mapToGlobal(p));
    });
}

bool codeMode(const Host *host)
{
    return host && host->snapshot().codeMode;
}

} // namespace ResultParts
