#include "TRadioGroup.h"

#include <QApplication>
#include <QGridLayout>
#include <QRadioButton>
#include <QPainter>
#include <QStyle>

#include <algorithm>

TRadioGroup::TRadioGroup(const QString &title, QWidget *parent)
    : QGroupBox(title, parent), m_group(new QButtonGroup(this)), m_layout(new QGridLayout(this))
{
    m_group->setExclusive(true);
    m_layout->setContentsMargins(4, 2, 4, 2);
    m_layout->setSpacing(2);
    connect(m_group, &QButtonGroup::idClicked, this, [this](int id) { setItemIndex(id); });
}

void TRadioGroup::setItems(const QStringList &items)
{
    m_items = items;
    if (m_index >= m_items.size())
        m_index = -1;
    rebuild();
}

void TRadioGroup::setItem(int i, const QString &caption)
{
    if (i < 0 || i >= m_items.size())
        return;
    m_items[i] = caption;
    if (auto *b = m_group->button(i))
        b->setText(caption);
}

void TRadioGroup::addItem(const QString &caption)
{
    m_items.append(caption);
    rebuild();
}

void TRadioGroup::deleteItem(int i)
{
    if (i < 0 || i >= m_items.size())
        return;
    m_items.removeAt(i);
    if (m_index == i)
        m_index = -1;
    else if (m_index > i)
        --m_index;
    rebuild();
}

void TRadioGroup::setColumns(int n)
{
    m_columns = qMax(1, n);
    rebuild();
}

void TRadioGroup::setItemIndexSilently(int i)
{
    m_index = (i >= 0 && i < m_items.size()) ? i : -1;
    if (m_index < 0) {
        m_group->setExclusive(false);
        for (auto *b : m_group->buttons())
            b->setChecked(false);
        m_group->setExclusive(true);
    } else if (auto *b = m_group->button(m_index)) {
        b->setChecked(true);
    }
}

void TRadioGroup::setItemIndex(int i)
{
    const int before = m_index;
    setItemIndexSilently(i);
    if (m_index != before)
        emit clicked(m_index);
}

void TRadioGroup::rebuild()
{
    // The buttons are kept and take the new captions: a rebuild may run while an event is on
    // its way to one of them (the click that changes the items, a key pressed on the focused
    // button), so none is destroyed here. Buttons left over are freed once the events pending
    // now are delivered.
    // In the order they were added, which is the order of their items.
    QList<QAbstractButton *> buttons = m_group->buttons();
    const bool hadFocus = isAncestorOf(QApplication::focusWidget());
    for (QAbstractButton *b : buttons)
        m_layout->removeWidget(b);
    for (qsizetype i = m_items.size(); i < buttons.size(); ++i) {
        QAbstractButton *b = buttons[i];
        m_group->removeButton(b);
        b->hide();
        b->deleteLater();
    }
    buttons.resize(std::min(buttons.size(), m_items.size()));
    const int rows = (int(m_items.size()) + m_columns - 1) / m_columns;
    for (int i = 0; i < m_items.size(); ++i) {
        if (i < buttons.size()) {
            buttons[i]->setText(m_items[i]);
        } else {
            auto *b = new QRadioButton(m_items[i], this);
            m_group->addButton(b, i);
            if (!buttons.isEmpty())
                setTabOrder(buttons.last(), b);   // the new item follows the others from the keyboard
            if (isVisible())
                b->show();
            buttons.append(b);
        }
        // Items run down each column first.
        m_layout->addWidget(buttons[i], rows ? i % rows : 0, rows ? i / rows : 0);
    }
    setItemIndexSilently(m_index);
    // Tab stops at one item of the group, as checking an item arranges it: the checked item,
    // else the first. The arrows move between the items.
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->setFocusPolicy(i == std::max(m_index, 0) ? Qt::StrongFocus : Qt::ClickFocus);
    // A focused button that left the group hands the focus to the checked item, else the first.
    if (hadFocus && !isAncestorOf(QApplication::focusWidget()) && !buttons.isEmpty()) {
        QAbstractButton *to = m_index >= 0 ? buttons[m_index] : buttons.first();
        to->setFocus(Qt::OtherFocusReason);
    }
}

void TRadioGroup::paintEvent(QPaintEvent *)
{
    // The title stands on the frame's top line, at its leading end, inside the outline.
    QPainter p(this);
    const QFontMetrics fm = fontMetrics();
    const int indent = 8, pad = 3;
    QRect titleRect(indent, 0, fm.horizontalAdvance(title()) + 2 * pad, fm.height());
    titleRect = QStyle::visualRect(layoutDirection(), rect(), titleRect);
    p.save();
    if (!title().isEmpty())
        p.setClipRegion(QRegion(rect()).subtracted(titleRect));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRoundedRect(QRectF(rect().adjusted(0, fm.height() / 2, -1, -1)).translated(0.5, 0.5), 3, 3);
    p.restore();
    style()->drawItemText(&p, titleRect, Qt::AlignCenter, palette(), isEnabled(), title(), QPalette::WindowText);
}
