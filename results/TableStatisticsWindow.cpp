/*
 * Shows statistic texts as a check list and builds a four-column grid from the checked ones
 * through the TableStats functions, which work on the grid's store. fill() loads the list and
 * shows the window without blocking. Each show started by the program then clears the grid through
 * showEvent, so a freshly filled list always starts with an empty table. Every command that
 * changes the store is wrapped in beginUpdate/endUpdate on Stid1, and BitBtn1 turns the store into
 * a workbook and opens it.
 */
#include "TableStatisticsWindow.h"

#include "ExcelOpen.h"
#include "Modeless.h"
#include "TStringGrid.h"
#include "TableStats.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TIhsaa::TIhsaa(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Ihsaa"));
    setWindowTitle(QStringLiteral("إحصائيات الـجـدول"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setLayoutDirection(Qt::RightToLeft);
    // Modeless, so the main window stays usable while this one is open.
    setModal(false);
    resize(1000, 760);

    auto *outer = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    CheckListBox1 = new QListWidget(this);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    CheckListBox1->setFixedWidth(720);
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(27);
    CheckListBox1->setFont(f);
    top->addWidget(CheckListBox1);

    auto *buttons = new QVBoxLayout;
    // The pointer is taken by reference, so each call both creates the button and sets the member.
    // Buttons stack top to bottom in call order, so BitBtn7 sits above BitBtn6.
    auto button = [this, buttons](QPushButton *&b, const char *name, const QString &caption) {
        b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        buttons->addWidget(b);
    };
    button(BitBtn2, "BitBtn2", QStringLiteral("اختيار الكل"));
    button(BitBtn3, "BitBtn3", QStringLiteral("نزع الاختيار من الكل"));
    button(BitBtn4, "BitBtn4", QStringLiteral("إضافة العناصر المختارة"));
    button(BitBtn5, "BitBtn5", QStringLiteral("جمع العناصر المختارة وإضافتها"));
    button(BitBtn7, "BitBtn7", QStringLiteral("إضافة سطر فارغ للجدول"));
    button(BitBtn6, "BitBtn6", QStringLiteral("مسح الجدول"));
    buttons->addStretch(1);
    top->addLayout(buttons, 1);
    outer->addLayout(top, 1);

    BitBtn1 = new QPushButton(QStringLiteral("نسخ الجدول إلى ملف إكسل"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    outer->addWidget(BitBtn1, 0, Qt::AlignLeft);

    Stid1 = new TStringGrid(this);
    Stid1->setObjectName(QStringLiteral("Stid1"));
    // The initial setup is bracketed by beginUpdate/endUpdate, like every later change to the
    // store.
    Stid1->beginUpdate();
    Stid1->setColCount(4);
    // Row 0 holds the column headings, which leaves one data row.
    Stid1->setRowCount(2);
    Stid1->setCells(1, 0, QStringLiteral("الإحصائيات"));
    Stid1->setCells(2, 0, QStringLiteral("النتائج"));
    Stid1->setCells(3, 0, QStringLiteral("التحليل"));
    // Width 0 hides column 0, so only columns 1 to 3 are visible.
    Stid1->setColWidth(0, 0);
    Stid1->setColWidth(1, 420);
    Stid1->setColWidth(2, 160);
    Stid1->setColWidth(3, 300);
    // Column 1 takes up any extra width when the grid is widened.
    Stid1->setStretchColumn(1);
    Stid1->endUpdate();
    // The user sizes the rows.
    Stid1->verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    outer->addWidget(Stid1, 1);

    connect(BitBtn1, &QPushButton::clicked, this, &TIhsaa::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, [this] { checkAll(true); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { checkAll(false); });
    connect(BitBtn4, &QPushButton::clicked, this, &TIhsaa::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TIhsaa::BitBtn5Click);
    connect(BitBtn6, &QPushButton::clicked, this, &TIhsaa::BitBtn6Click);
    connect(BitBtn7, &QPushButton::clicked, this, &TIhsaa::BitBtn7Click);
}

void TIhsaa::fill(const QStringList &items)
{
    CheckListBox1->clear();
    for (const QString &text : items) {
        auto *item = new QListWidgetItem(text, CheckListBox1);
        // Items can be checked but not edited, and each starts unchecked, so no earlier choice
        // survives a refill.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // Cuts the table back to the heading row and one data row before the window is shown.
    Stid1->setRowCount(2);
    showModeless(this);   // a showing clears the table
    // If the window is already visible, raise and activate bring it to the front.
    raise();
    activateWindow();
}

void TIhsaa::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Given back from minimised, the window keeps its table.
    if (!e->spontaneous())
        BitBtn6Click();
}

QStringList TIhsaa::checkedItems() const
{
    QStringList out;
    // Collects texts in list order, so the table receives the checked items top to bottom. With
    // nothing checked the result is empty.
    for (int i = 0; i < CheckListBox1->count(); ++i)
        if (CheckListBox1->item(i)->checkState() == Qt::Checked)
            out.append(CheckListBox1->item(i)->text());
    return out;
}

void TIhsaa::checkAll(bool on)
{
    for (int i = 0; i < CheckListBox1->count(); ++i)
        CheckListBox1->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

void TIhsaa::BitBtn1Click()
{
    // Builds the workbook from the grid's store as it stands at the click.
    ExcelOpen::openWorkbook(TableStats::workbook(Stid1->store(), false));
}

void TIhsaa::BitBtn4Click()
{
    // Each store change is wrapped this way, so the grid updates once, after the TableStats call
    // finishes.
    Stid1->beginUpdate();
    TableStats::addItems(Stid1->store(), checkedItems());
    Stid1->endUpdate();
}

void TIhsaa::BitBtn5Click()
{
    Stid1->beginUpdate();
    TableStats::addSum(Stid1->store(), checkedItems());
    Stid1->endUpdate();
}

void TIhsaa::BitBtn6Click()
{
    Stid1->beginUpdate();
    TableStats::clear(Stid1->store());
    Stid1->endUpdate();
}

void TIhsaa::BitBtn7Click()
{
    Stid1->beginUpdate();
    TableStats::addEmptyRow(Stid1->store());
    Stid1->endUpdate();
}
