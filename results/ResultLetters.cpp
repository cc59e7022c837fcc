// The letters-box commands of the word-sort and phrase-sort windows: the read-outs and the
// colouring behind clicks on the two letters boxes, the letter summing of the all-rows letters
// box (a check item, the cancel item and a double-click on the status line), the reverse of
// its letter lines and the first item that begins or ends with a line's letter. Each window
// keeps its own sum.
#include "ResultWindow.h"

#include "DisplayBox.h"
#include "LettersBox.h"
#include "MenuItems.h"
#include "Tri.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTextEdit>

#include <functional>

namespace {

// Runs an action on a double-click on the watched widget.
class DoubleClick : public QObject
{
public:
    DoubleClick(QObject *watched, std::function<void()> action) : QObject(watched), m_action(std::move(action))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonDblClick)
            m_action();
        return false;
    }

private:
    std::function<void()> m_action;
};

// The factorisation read-out of a number: its prime factors, "  =  ", the number.
QString factorised(qint64 n)
{
    return Tri::tahleel(n) + QStringLiteral("  =  ") + QString::number(n);
}

} // namespace

void ResultWindow::addLetterCommands(bool phrases)
{
    // The phrase-sort window names its cancel item N48 and its first-item items N49 and N64.
    PopupMenu2->addSeparator();
    N47 = addMenuItem(PopupMenu2, "N47", QStringLiteral("تشغيل جمع الحروف"));
    N47->setCheckable(true);
    N49 = addMenuItem(PopupMenu2, phrases ? "N48" : "N49", QStringLiteral("إلغاء الجمع السابق"));
    N26 = addMenuItem(PopupMenu2, "N26", QStringLiteral("عكس الترتيب الحالي"));
    N50 = addMenuItem(PopupMenu2, phrases ? "N49" : "N50",
                      phrases ? QStringLiteral("تحديد أول عبارة تبدأ بهذا الحرف في الجدول")
                              : QStringLiteral("تحديد أول كلمة تبدأ بهذا الحرف في الجدول"));
    N69 = addMenuItem(PopupMenu2, phrases ? "N64" : "N69",
                      phrases ? QStringLiteral("تحديد أول عبارة تنتهي بهذا الحرف في الجدول")
                              : QStringLiteral("تحديد أول كلمة تنتهي بهذا الحرف في الجدول"));
    connect(N47, &QAction::triggered, this, &ResultWindow::N47Click);
    connect(N49, &QAction::triggered, this, &ResultWindow::N49Click);
    connect(N26, &QAction::triggered, this, &ResultWindow::N26Click);
    connect(N50, &QAction::triggered, this, [this] { harfBidayaNihaya(true); });
    connect(N69, &QAction::triggered, this, [this] { harfBidayaNihaya(false); });
    connect(PopupMenu2, &QMenu::aboutToShow, this, &ResultWindow::lettersPopup);
    connect(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
    connect(ListBox2, &QListWidget::itemClicked, this, [this] { ListBox2Click(); });
    new DoubleClick(Label2, [this] { N49Click(); });
}

void ResultWindow::lettersPopup()
{
    const bool result = hasResult();
    const QListWidgetItem *current = ListBox2->currentItem();
    const bool letterLine = current && !Letters::lineLetter(current->text()).isNull();
    N26->setVisible(ListBox2->count() > 2);
    N50->setVisible(result && letterLine);
    N69->setVisible(result && letterLine);
    N47->setVisible(result);
    N49->setVisible(result);
    N49->setEnabled(N47->isChecked() && m_sum.p9 > 0);
}

// ------------------------------------------------------------------ letters boxes

void ResultWindow::ListBox1Click()
{
    const int index = ListBox1->currentRow();
    if (index < 0)
        return;
    const QString line = ListBox1->item(index)->text();
    const QString letters = Tri::khalam(line);
    if (letters.size() == 1 && !shownItem().isEmpty()) {
        const DisplayStyle style = host() ? host()->displayStyle() : DisplayStyle{};
        const Tri::LetterScheme scheme = host() ? host()->lettersBoxContext().scheme : Tri::LetterScheme::Detailed;
        DisplayBox::style(RichEdit1, style.text.isValid() ? style.text : QColor(Qt::black));
        DisplayBox::colourLetter(RichEdit1, shownItem(), letters.at(0), scheme,
                                 style.match.isValid() ? style.match : QColor(Qt::red));
    }
    if (index == 0)
        Label2->setText(line);
    else if (index == 1)
        Label2->setText(savedStatus());
    else
        Label2->setText(factorised(Tri::numberall64(line)));
}

void ResultWindow::ListBox2Click()
{
    const int index = ListBox2->currentRow();
    if (index < 0)
        return;
    const QStringList items = LettersBox::lines(ListBox2);
    const qint64 n = Tri::numberall64(items.at(index));
    const bool summing = N47->isChecked();
    const int open = Tri::alkhat(items);
    const int close = Tri::alkhat_2(items);
    const bool letterLine = open >= 0 && close >= 0 && index > open && index < close;
    Letters::click(items, index, summing, m_sum);
    if (summing && letterLine) {
        const QString readout = Letters::sumReadout(m_sum);
        Label2->setText(readout.isEmpty() ? savedStatus() : readout);
    } else {
        // The line's own number; while summing, the sum stays as it was.
        Label2->setText(n == 0 ? savedStatus() : factorised(n));
    }
}

void ResultWindow::N47Click()
{
    m_sum.clear();
}

void ResultWindow::N49Click()
{
    Label2->setText(savedStatus());
    m_sum.clear();
}

void ResultWindow::N26Click()
{
    QStringList items = LettersBox::lines(ListBox2);
    Tri::trilistbox(items);
    const int current = ListBox2->currentRow();
    for (int i = 0; i < items.size(); ++i)
        ListBox2->item(i)->setText(items.at(i));
    ListBox2->setCurrentRow(current);
}

void ResultWindow::harfBidayaNihaya(bool begins)
{
    const QListWidgetItem *current = ListBox2->currentItem();
    if (!current || rows().isEmpty() || Letters::lineLetter(current->text()).isNull())
        return;
    QString message;
    const int row = Tri::harf_bidaya_nihaya(current->text(), itemGrid(rows()), begins, message);
    StringGrid1->showFound(row, message);
}
