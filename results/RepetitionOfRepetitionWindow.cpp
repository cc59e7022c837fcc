/*
 * Builds and drives the non-modal repetition-of-repetition window: a five-column grid filled by
 * Tri::modd from a column of another table, two radio buttons that sort it, and buttons that
 * reverse, export and repeat the count. fill() and BitBtn3Click both refill through Tri::modd,
 * take the caption it returns as the window title and call reset(). That leaves neither sort
 * button checked after any refill. Each write to the grid's store is bracketed by beginUpdate and
 * endUpdate. An event filter on the children turns the -, + and * keys into focus moves.
 */
#include "RepetitionOfRepetitionWindow.h"

#include "ExcelOpen.h"
#include "MessageBox.h"
#include "Modeless.h"
#include "TStringGrid.h"
#include "TableStats.h"
#include "Tri.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

Ttikrar_atikrar::Ttikrar_atikrar(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("tikrar_atikrar"));
    setWindowTitle(QStringLiteral("تكرار التكرار"));
    setLayoutDirection(Qt::RightToLeft);
    setModal(false);
    const QScreen *screen = QGuiApplication::primaryScreen();
    // The height is the primary screen's available height less 30, or 700 when there is no primary
    // screen.
    resize(620, screen ? screen->availableGeometry().height() - 30 : 700);

    auto *outer = new QVBoxLayout(this);
    auto *panel = new QHBoxLayout;
    RadioButton1 = new QRadioButton(QStringLiteral("ترتيب العمود 2"), this);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(QStringLiteral("ترتيب العمود 3"), this);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    BitBtn2 = new QPushButton(QStringLiteral("عكس الترتيب"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    panel->addWidget(RadioButton1);
    panel->addWidget(RadioButton2);
    panel->addWidget(BitBtn2);
    panel->addStretch(1);
    BitBtn1 = new QPushButton(QStringLiteral("نسخ الجدول إلى ملف إكسل"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    panel->addWidget(BitBtn1);
    outer->addLayout(panel);
    // The two buttons are unchecked together on reset, which auto-exclusive buttons refuse;
    // the clicks below keep them exclusive.
    RadioButton1->setAutoExclusive(false);
    RadioButton2->setAutoExclusive(false);

    StringGrid1 = new TStringGrid(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->beginUpdate();
    StringGrid1->setColCount(5);
    // One header row plus one data row. Column 1 gets no heading here.
    StringGrid1->setRowCount(2);
    StringGrid1->setCells(0, 0, QStringLiteral("المرتبة"));
    StringGrid1->setCells(2, 0, QStringLiteral("التكرار"));
    StringGrid1->setCells(3, 0, QStringLiteral("تحليل العمود 2"));
    StringGrid1->setCells(4, 0, QStringLiteral("تحليل العمود 3"));
    const int widths[] = {64, 97, 94, 145, 168};
    for (int c = 0; c < 5; ++c)
        StringGrid1->setColWidth(c, widths[c]);
    StringGrid1->endUpdate();
    outer->addWidget(StringGrid1, 1);

    BitBtn3 = new QPushButton(QStringLiteral("إعادة العملية للتكرار ( العمود 3 )"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    outer->addWidget(BitBtn3);

    // A click on either button sorts, also on the one already checked; the other is unchecked.
    connect(RadioButton1, &QRadioButton::clicked, this, [this] {
        RadioButton1->setChecked(true);
        RadioButton2->setChecked(false);
        sortRows(true);
    });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] {
        RadioButton2->setChecked(true);
        RadioButton1->setChecked(false);
        sortRows(false);
    });
    connect(BitBtn1, &QPushButton::clicked, this, &Ttikrar_atikrar::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &Ttikrar_atikrar::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &Ttikrar_atikrar::BitBtn3Click);
    // The window sees the keys before its controls.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
}

void Ttikrar_atikrar::fill(const StringGridData &table, int col)
{
    StringGrid1->beginUpdate();
    // Tri::modd writes straight into the grid's store and returns the caption that becomes the
    // title.
    const QString caption = Tri::modd(table, col, StringGrid1->store());
    StringGrid1->endUpdate();
    setWindowTitle(caption);
    // raise and activateWindow bring the window forward even when it was already open.
    showModeless(this);
    raise();
    activateWindow();
    reset();
}

void Ttikrar_atikrar::sortRows(bool byValue)
{
    StringGrid1->beginUpdate();
    TableStats::sortRepetitions(StringGrid1->store(), byValue);
    StringGrid1->endUpdate();
    // After a sort the current row goes back to 1, the first row under the header.
    StringGrid1->setRow(1);
}

void Ttikrar_atikrar::BitBtn1Click()
{
    ExcelOpen::openWorkbook(TableStats::workbook(StringGrid1->store(), true));
}

void Ttikrar_atikrar::BitBtn2Click()
{
    StringGrid1->beginUpdate();
    Tri::retri_aya0(StringGrid1->store());
    StringGrid1->endUpdate();
    // Like the sorts, the reversal ends with the first data row current.
    StringGrid1->setRow(1);
}

void Ttikrar_atikrar::BitBtn3Click()
{
    // When the table is already the last step, a message is shown and the grid stays untouched.
    if (TableStats::lastRepetition(StringGrid1->store())) {
        Unit10::showMessage(QStringLiteral("هذه آخر عملية"));
        return;
    }
    // The counts of this table become the values counted (the table reads itself).
    StringGrid1->beginUpdate();
    // Index 2 is the grid's third column, the one headed with the repetition caption, which
    // matches the button's "column 3". The same store is both source and destination.
    const QString caption = Tri::modd(StringGrid1->store(), 2, StringGrid1->store());
    StringGrid1->endUpdate();
    setWindowTitle(caption);
    reset();
}

void Ttikrar_atikrar::reset()
{
    StringGrid1->setFocus();
    StringGrid1->setRow(1);
    // Both can be unchecked at once only because auto-exclusivity is off.
    RadioButton1->setChecked(false);
    RadioButton2->setChecked(false);
}

void Ttikrar_atikrar::closeEvent(QCloseEvent *e)
{
    // Closing only resets focus, row and buttons, so the table is still there at the next showing.
    reset();
    QDialog::closeEvent(e);
}

bool Ttikrar_atikrar::eventFilter(QObject *obj, QEvent *e)
{
    if (e->type() == QEvent::KeyPress) {
        const QString t = static_cast<QKeyEvent *>(e)->text();
        // The key's text decides: "-" focuses the grid, "+" the reverse button, "*" the repeat
        // button. Any other key goes on to QDialog's filter.
        QWidget *target = t == QLatin1String("-")   ? static_cast<QWidget *>(StringGrid1)
                          : t == QLatin1String("+") ? static_cast<QWidget *>(BitBtn2)
                          : t == QLatin1String("*") ? static_cast<QWidget *>(BitBtn3)
                                                    : nullptr;
        if (target) {
            target->setFocus();
            // Returning true consumes the key, so the focused control never receives the
            // character.
            return true;
        }
    }
    return QDialog::eventFilter(obj, e);
}
