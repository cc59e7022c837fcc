#include "CodeTableWindow.h"

#include "CodeTables.h"
#include "Host.h"
#include "MessageBox.h"
#include "SaveDialog.h"
#include "Settings.h"
#include "TextFile.h"
#include "TextInputBox.h"
#include "TriCodes.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

// The editor of a code cell: the window sees its keys first, so that '+' and '-' save or
// empty the table instead of going into the cell.
class CodeCellDelegate : public QStyledItemDelegate
{
public:
    CodeCellDelegate(TForm9 *form) : QStyledItemDelegate(form), m_form(form) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (!editor)
            return editor;
        editor->installEventFilter(m_form);
        // The cell being typed into is the table's focus: it stands framed as any edit with the
        // focus does.
        if (auto *edit = qobject_cast<QLineEdit *>(editor))
            edit->setFrame(true);
        return editor;
    }

private:
    TForm9 *m_form;
};

namespace {

// The table of the codes, a table one types into: Tab and Shift+Tab walk the code cells down
// and up, typing into each in turn, and go on to the next and previous control of the window
// at the last and the first cell. Entered by Tab it starts at the first cell, by Shift+Tab
// at the last.
class CodeGrid : public QTableWidget
{
public:
    using QTableWidget::QTableWidget;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override
    {
        if (action != MoveNext && action != MovePrevious)
            return QTableWidget::moveCursor(action, modifiers);
        // Invalid past either end: the key then moves the focus out of the table.
        const int row = currentRow() + (action == MoveNext ? 1 : -1);
        return row >= 0 && row < rowCount() ? model()->index(row, kCodeColumn) : QModelIndex();
    }

    // The cell editor hands Tab and Shift+Tab over as a move to the next or previous cell.
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override
    {
        const bool walk = hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem;
        const bool forward = hint == QAbstractItemDelegate::EditNextItem;
        if (!walk || moveCursor(forward ? MoveNext : MovePrevious, Qt::NoModifier).isValid()) {
            QTableWidget::closeEditor(editor, hint);
            return;
        }
        QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
        focusNextPrevChild(forward);
    }

    void focusInEvent(QFocusEvent *e) override
    {
        QTableWidget::focusInEvent(e);
        const bool tab = e->reason() == Qt::TabFocusReason, backtab = e->reason() == Qt::BacktabFocusReason;
        if (!tab && !backtab)
            return;
        setCurrentCell(tab ? 0 : rowCount() - 1, kCodeColumn);
        if (state() != EditingState)  // the cell was current already
            edit(currentIndex());
    }

private:
    static constexpr int kCodeColumn = 2;
};

bool digitsOnly(const QString &cell)
{
    for (const QChar c : cell)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return !cell.isEmpty();
}

QTableWidgetItem *fixedItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    item->setBackground(QColor(Qt::lightGray).lighter(115));
    return item;
}

} // namespace

// A step that may change the codes or switches: a change made inside it, or inside the steps
// it runs (a check box's handler), reaches the host once, when the outermost step ends.
class TForm9::OneNotice
{
public:
    explicit OneNotice(TForm9 &form) : m_form(form) { ++m_form.m_steps; }
    ~OneNotice()
    {
        if (--m_form.m_steps > 0 || !m_form.m_changed)
            return;
        m_form.m_changed = false;
        if (m_form.m_host)
            m_form.m_host->codesChanged();
    }
    OneNotice(const OneNotice &) = delete;
    OneNotice &operator=(const OneNotice &) = delete;

private:
    TForm9 &m_form;
};

void TForm9::codesChanged()
{
    OneNotice notice(*this);
    m_changed = true;
}

TForm9::TForm9(Host *host, QWidget *parent) : QDialog(parent), m_host(host)
{
    setObjectName(QStringLiteral("Form9"));
    setWindowTitle(QStringLiteral("جـدول الشيفـرات"));
    setLayoutDirection(Qt::RightToLeft);

    BitBtn1 = new QPushButton(QStringLiteral("حفظ الشيفـرة"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn3 = new QPushButton(QStringLiteral("نسخ إلى ملف وورد"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    for (QPushButton *b : {BitBtn1, BitBtn3}) {
        b->setAutoDefault(false);  // Enter belongs to the list and the cells
        b->setDefault(false);
    }
    N99 = new QCheckBox(QStringLiteral(" تفعيل الحساب بالشيفـرة"), this);
    N99->setObjectName(QStringLiteral("N99"));
    CheckBox1 = new QCheckBox(QStringLiteral("الترتيب الرقـمـي"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setEnabled(false);

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setFixedHeight(110);
    ListBox1->installEventFilter(this);

    // Creation 2: headings, ordinals and letters.
    StringGrid1 = new CodeGrid(36, 3, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setHorizontalHeaderLabels(
        {QStringLiteral("الترتيب"), QStringLiteral("الحرف"), CodeTables::kHeading});
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setColumnWidth(0, 64);
    StringGrid1->setColumnWidth(1, 64);
    StringGrid1->setColumnWidth(2, 78);
    StringGrid1->horizontalHeader()->setStretchLastSection(true);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->setEditTriggers(QAbstractItemView::AllEditTriggers);
    StringGrid1->setToolTip(QStringLiteral("+ لحفظ الشيفرة و - لإفراغ محتوى الشيفرة"));
    for (int k = 1; k <= 36; ++k) {
        StringGrid1->setItem(k - 1, 0, fixedItem(QString::number(k)));
        StringGrid1->setItem(k - 1, 1, fixedItem(Tri::kCodeLetters.at(k - 1)));
        StringGrid1->setItem(k - 1, 2, new QTableWidgetItem);
    }
    m_delegate = new CodeCellDelegate(this);
    StringGrid1->setItemDelegateForColumn(2, m_delegate);
    StringGrid1->installEventFilter(this);

    auto *panel = new QHBoxLayout;
    panel->addWidget(BitBtn1);
    panel->addWidget(BitBtn3);
    auto *checks = new QVBoxLayout;
    checks->addWidget(N99);
    checks->addWidget(CheckBox1);
    panel->addLayout(checks);
    auto *outer = new QVBoxLayout(this);
    outer->addLayout(panel);
    outer->addWidget(ListBox1);
    outer->addWidget(StringGrid1, 1);

    // Creation 1: client width 332, the screen's height less 30.
    const QScreen *screen = QGuiApplication::primaryScreen();
    resize(332, screen ? screen->geometry().height() - 30 : 700);

    // Creation 3-4: the current table, when there is one, and code computation with it. A
    // current table file that is damaged counts as none: every code stays 0, and the file
    // and the marker stay as they are until the user chooses otherwise (startUpNotice tells).
    if (Settings::ensureDataFolder()) {
        QStringList lines;
        const QString current = CodeTables::currentPath(folder());
        if (const auto codes = CodeTables::read(current, &lines)) {
            loadColumn(lines);
            Tri::shif = *codes;  // nothing is on show yet that would follow
            N99->setChecked(Settings::markerExists());
            CheckBox1->setEnabled(N99->isChecked());
        } else if (QFileInfo::exists(current)) {
            m_damagedCurrent = m_noticeDue = true;
        }
        listNames();
    }

    connect(N99, &QCheckBox::toggled, this, &TForm9::N99Click);
    connect(CheckBox1, &QCheckBox::toggled, this, &TForm9::CheckBox1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm9::BitBtn1Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm9::BitBtn3Click);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TForm9::ListBox1DblClick);
    // Only the code column takes a current cell: the ordinals and letters are fixed, and a
    // digit typed there would go nowhere.
    connect(StringGrid1, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        if (row >= 0 && column != 2)
            StringGrid1->setCurrentCell(row, 2);
    });
}

QString TForm9::folder() const
{
    return Tri::dataFolder();
}

QString TForm9::code(int row) const
{
    const QTableWidgetItem *item = StringGrid1->item(row - 1, 2);
    return item ? item->text() : QString();
}

void TForm9::setCode(int row, const QString &text)
{
    StringGrid1->item(row - 1, 2)->setText(text);
}

QStringList TForm9::codeColumn() const
{
    QStringList lines{StringGrid1->horizontalHeaderItem(2)->text()};
    for (int k = 1; k <= 36; ++k)
        lines << code(k);
    return lines;
}

void TForm9::loadColumn(const QStringList &lines)
{
    // Each line into the next cell from the heading down, an empty line as one blank; lines
    // beyond the 37th are dropped, a short file leaves the lower cells empty.
    auto cell = [&lines](int i) {
        const QString line = lines.value(i);
        return i < lines.size() && line.isEmpty() ? QStringLiteral(" ") : line;
    };
    StringGrid1->horizontalHeaderItem(2)->setText(cell(0));
    for (int k = 1; k <= 36; ++k)
        setCode(k, cell(k));
}

void TForm9::applyCodes(const std::array<qint64, 36> &codes)
{
    if (Tri::shif == codes)
        return;
    Tri::shif = codes;
    codesChanged();
}

void TForm9::listNames()
{
    ListBox1->clear();
    if (!folder().isEmpty())
        ListBox1->addItems(CodeTables::names(folder()));
}

void TForm9::setListHint()
{
    ListBox1->setToolTip(ListBox1->count() > 0 ? kListHint : QString());
}

void TForm9::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Given back from minimised, the window is as it was.
    if (e->spontaneous())
        return;
    listNames();
    setListHint();
    StringGrid1->setFocus();
    if (StringGrid1->currentColumn() != 2)
        StringGrid1->setCurrentCell(qMax(0, StringGrid1->currentRow()), 2);
    N99->setEnabled(ListBox1->count() > 0);
    CheckBox1->setEnabled(N99->isChecked());
    if (!N99->isEnabled())
        N99->setChecked(false);
    if (!CheckBox1->isEnabled())
        CheckBox1->setChecked(false);
}

void TForm9::startUpNotice()
{
    if (!m_noticeDue)
        return;
    m_noticeDue = false;
    Unit10::showMessage(kCurrentDamaged);
}

void TForm9::done(int r)
{
    if (m_host)
        m_host->codeWindowClosed(N99->isChecked());
    QDialog::done(r);
}

void TForm9::N99Click()
{
    m_damagedCurrent = false;  // code computation is the user's again
    OneNotice notice(*this);
    CheckBox1->setEnabled(N99->isChecked());
    if (!N99->isChecked())
        CheckBox1->setChecked(false);
    codesChanged();
}

void TForm9::CheckBox1Click()
{
    OneNotice notice(*this);
    if (m_host)
        m_host->setNumericOrderingItems(CheckBox1->isChecked());
    codesChanged();
}

void TForm9::commitEditor()
{
    if (QWidget *editor = StringGrid1->indexWidget(StringGrid1->currentIndex()))
        emit m_delegate->commitData(editor);
}

bool TForm9::cellsValid()
{
    const QStringList column = codeColumn();
    const int bad = CodeTables::firstBadCell(column.mid(1));
    if (bad < 0)
        return true;
    Unit10::showMessage(digitsOnly(column.value(bad + 1)) ? kTooLarge : kNotNumber);
    StringGrid1->setCurrentCell(bad, 2);
    StringGrid1->setFocus();
    return false;
}

void TForm9::BitBtn1Click()
{
    commitEditor();
    if (!cellsValid())
        return;
    const QString name = idkhal2()->ask(QStringLiteral("إختر إسم لهذه الشيفرة"));
    if (name.isEmpty())
        return;
    const QStringList lines = codeColumn();
    using S = CodeTables::Saved;
    // Without a data folder nothing can be kept.
    const S saved = !folder().isEmpty() && Settings::ensureDataFolder() ? CodeTables::save(folder(), name, lines)
                                                                        : S::WriteFailed;
    switch (saved) {
    case S::Cancelled: return;
    case S::EdgeBlank: Unit10::showMessage(kEdgeBlank); return;
    case S::Unsafe: Unit10::showMessage(Tri::kUnsafeNameMessage); return;
    case S::Exists: {
        const auto found = ListBox1->findItems(name, Qt::MatchExactly);
        if (!found.isEmpty())
            ListBox1->setCurrentItem(found.first());
        Unit10::showMessage(kExists);
        return;
    }
    case S::SameContent: Unit10::showMessage(kSameContent); return;
    case S::WriteFailed: Unit10::showMessage(kWriteFailed); return;
    case S::NotCurrent:
        // The named table is kept and listed; the codes in force stay as they were.
        listNames();
        setListHint();
        N99->setEnabled(true);
        Unit10::showMessage(TextFile::failureMessage(kSavedNotCurrent, CodeTables::currentPath(folder())));
        return;
    case S::Ok: break;
    }
    OneNotice notice(*this);
    m_damagedCurrent = false;
    applyCodes(*CodeTables::codes(lines));
    listNames();
    N99->setEnabled(true);
    N99->setChecked(true);
    CheckBox1->setEnabled(true);
    setListHint();
}

void TForm9::clearCodes()
{
    if (QWidget *editor = StringGrid1->indexWidget(StringGrid1->currentIndex()))
        emit m_delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    for (int k = 1; k <= 36; ++k)
        setCode(k, QString());
    StringGrid1->setCurrentCell(0, 2);
}

void TForm9::ListBox1DblClick()
{
    QListWidgetItem *item = ListBox1->currentItem();
    if (!item || folder().isEmpty())
        return;
    QStringList lines;
    CodeTables::Codes codes{};
    switch (CodeTables::makeCurrent(folder(), item->text(), lines, codes)) {
    case CodeTables::Made::Damaged: Unit10::showMessage(kDamaged); return;
    case CodeTables::Made::WriteFailed:
        Unit10::showMessage(TextFile::failureMessage(kWriteFailed, CodeTables::currentPath(folder())));
        return;
    case CodeTables::Made::Ok: break;
    }
    m_damagedCurrent = false;
    loadColumn(lines);
    applyCodes(codes);
}

void TForm9::deleteSelected()
{
    QListWidgetItem *item = ListBox1->currentItem();
    if (!item || ListBox1->count() == 0 || folder().isEmpty())
        return;
    if (!CodeTables::remove(folder(), item->text())) {
        Unit10::showMessage(TextFile::failureMessage(kDeleteFailed, CodeTables::namedPath(folder(), item->text())));
        return;
    }
    delete ListBox1->takeItem(ListBox1->row(item));
    if (ListBox1->count() > 0) {
        ListBox1->setCurrentRow(0);
        return;
    }
    // The last named table is gone: no current table, code computation off.
    OneNotice notice(*this);
    setListHint();
    N99->setChecked(false);
    N99->setEnabled(false);
    CheckBox1->setEnabled(false);
    CheckBox1->setChecked(false);
    applyCodes({});
    m_damagedCurrent = false;
    if (!CodeTables::removeCurrent(folder()))
        Unit10::showMessage(TextFile::failureMessage(kDeleteFailed, CodeTables::currentPath(folder())));
}

void TForm9::BitBtn3Click()
{
    commitEditor();
    if (!cellsValid())
        return;
    SaveDialog &dialog = SaveDialog::shared();
    dialog.setFilter(QString::fromLatin1(SaveDialog::kWord));
    dialog.saveLines(CodeTables::exportLines(codeColumn()), SaveDialog::Encoding::SystemCodePage,
                     QStringLiteral(".doc"));
}

bool TForm9::previewKey(QKeyEvent *e)
{
    const QString t = e->text();
    if (t == QLatin1String("-")) {
        clearCodes();
        return true;
    }
    if (t == QLatin1String("+")) {
        BitBtn1Click();
        return true;
    }
    return false;
}

void TForm9::keyPressEvent(QKeyEvent *e)
{
    if (!previewKey(e))
        QDialog::keyPressEvent(e);
}

bool TForm9::eventFilter(QObject *obj, QEvent *e)
{
    if (obj == ListBox1 && e->type() == QEvent::FocusIn && ListBox1->count() > 0)
        ListBox1->setCurrentRow(0);
    if (e->type() != QEvent::KeyPress)
        return QDialog::eventFilter(obj, e);
    auto *k = static_cast<QKeyEvent *>(e);
    if (previewKey(k))
        return true;
    if (obj == ListBox1 && ListBox1->count() > 0) {
        if (k->key() == Qt::Key_Delete) {
            deleteSelected();
            return true;
        }
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            ListBox1DblClick();
            return true;
        }
    }
    return QDialog::eventFilter(obj, e);
}
