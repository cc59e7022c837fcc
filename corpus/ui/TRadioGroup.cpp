#include "TRadioGroup.h"

#include <QGridLayout>
#include <QRadioButton>
#include <QPainter>
#include <QStyle>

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
    for (auto *b : m_group->buttons()) {
        m_group->removeButton(b);
        delete b;
    }
    const int rows = (int(m_items.size()) + m_columns - 1) / m_columns;
    for (int i = 0; i < m_items.size(); ++i) {
        auto *b = new QRadioButton(m_items[i], this);
        m_group->addButton(b, i);
        // Items run down each column first.
        m_layout->addWidget(b, rows ? i % rows : 0, rows ? i / rows : 0);
    }
    setItemIndexSilently(m_index);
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
