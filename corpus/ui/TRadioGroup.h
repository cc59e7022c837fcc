#pragma once
// A group box of radio buttons addressed by item index, like the sort choice of the table.
#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

class QGridLayout;

class TRadioGroup : public QGroupBox
{
    Q_OBJECT
public:
    explicit TRadioGroup(const QString &title, QWidget *parent = nullptr);

    int count() const { return int(m_items.size()); }
    QString item(int i) const { return m_items.value(i); }
    QAbstractButton *button(int i) const { return m_group->button(i); }   // null when out of range
    void setItems(const QStringList &items);
    void setItem(int i, const QString &caption);
    void addItem(const QString &caption);
    void deleteItem(int i);
    void setColumns(int n);
    int columns() const { return m_columns; }

    int ItemIndex() const { return m_index; }
    // Checks item i (-1: none). Runs the click handler when the checked item changes,
    // whether the user or the code changes it.
    void setItemIndex(int i);
    // Checks item i (or none) without running the handler.
    void setItemIndexSilently(int i);

signals:
    void clicked(int index);

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    void rebuild();
    QStringList m_items;
    QButtonGroup *m_group;
    QGridLayout *m_layout;
    int m_index = -1;
    int m_columns = 1;
};
