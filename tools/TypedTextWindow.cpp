/*
 * Runs the typed-text window: a row of buttons, a read-out label and a right-to-left text box,
 * each of the last two with its own menu. Every edit or selection change goes through
 * RichEdit1Change to RichEdit1SelectionChange, which sets which buttons are enabled and rebuilds
 * the read-out in selectrich_2. The word-tally menu items go through tally or wholeText, which
 * take the text and a snapshot of the host's settings and pass a scan to run. run drives the main
 * window's gauge and hands the result fill to the host. The host may be null; each use of it is
 * checked, and without it the gauge and the result display are skipped.
 */
#include "TypedTextWindow.h"

#include "FileDialog.h"
#include "Host.h"
#include "LineLabel.h"
#include "MenuItems.h"
#include "MessageBox.h"
#include "PlainTextBox.h"
#include "TextFile.h"
#include "ShowFocus.h"
#include "TextInputBox.h"
#include "WindowPlacement.h"

#include <QAction>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace {

// The tooltip the text box carries only while it holds text; RichEdit1Change sets and clears it.
const QString kHint = QStringLiteral("لإحصاء النص  إضغط زر الفأرة الأيمن");

// Makes a captioned child button under parent, carrying the given object name.
QPushButton *button(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    // Reached by Tab; a click leaves the focus (and the selection) in the text.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

} // namespace

// Qt::Window makes this a top-level window even with a parent; the host pointer is stored as given
// and may be null.
TForm15::TForm15(Host *host, QWidget *parent) : QWidget(parent, Qt::Window), m_host(host)
{
    setObjectName(QStringLiteral("Form15"));
    // Opens centred over the main window, and opened again where it was closed.
    WindowPlacement::opensOver(this, [this] { return m_host ? m_host->mainWidget() : nullptr; });
    setWindowTitle(kCaption);
    setLayoutDirection(Qt::RightToLeft);

    BitBtn1 = button(this, "BitBtn1", QStringLiteral("إستيراد ملف TXT"));
    BitBtn2 = button(this, "BitBtn2", QStringLiteral("مسح النص"));
    // Created in caption order, but the layout below puts select all before copy.
    BitBtn4 = button(this, "BitBtn4", QStringLiteral("تحديد الكل"));
    BitBtn3 = button(this, "BitBtn3", QStringLiteral("نسخ"));
    BitBtn5 = button(this, "BitBtn5", QStringLiteral("لصق"));
    auto *panel = new QHBoxLayout;
    // Right to left: import, clear, select all, copy, paste.
    for (QPushButton *b : {BitBtn1, BitBtn2, BitBtn4, BitBtn3, BitBtn5})
        panel->addWidget(b);
    panel->addStretch(1);

    // The read-out runs left to right inside the right-to-left window; its menu comes from the
    // lambda connected below.
    Label1 = new LineLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setLayoutDirection(Qt::LeftToRight);
    Label1->setContextMenuPolicy(Qt::CustomContextMenu);

    RichEdit1 = new PlainTextBox(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    ShowFocus::leaveByCtrlTab(RichEdit1);  // Tab types a tab into the text
    {
        // Set on the document's default option, so the right alignment and direction hold for
        // every block, including text pasted or imported later.
        QTextOption opt = RichEdit1->document()->defaultTextOption();
        opt.setAlignment(Qt::AlignRight);
        opt.setTextDirection(Qt::RightToLeft);
        RichEdit1->document()->setDefaultTextOption(opt);
        QFont f = RichEdit1->font();
        f.setPointSize(20);
        RichEdit1->setFont(f);
        // The selection stays shown when the focus leaves the box.
        QPalette p = RichEdit1->palette();
        p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
        p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::HighlightedText));
        RichEdit1->setPalette(p);
    }

    // Only the text box gets a stretch factor (1), so it takes all the extra height when the
    // window grows.
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->addLayout(panel);
    outer->addWidget(Label1);
    outer->addWidget(RichEdit1, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    N1 = addMenuItem(PopupMenu1, "N1", QStringLiteral("إحصاء الكلمات التي تبدأ بـ"));
    N2 = addMenuItem(PopupMenu1, "N2", QStringLiteral("إحصاء الكلمات التي تنتهي بـ"));
    N3 = addMenuItem(PopupMenu1, "N3", QStringLiteral("إحصاء الكلمات التي تبدأ بـ وتنتهي بـ"));
    PopupMenu1->addSeparator();
    N7 = addMenuItem(PopupMenu1, "N7", QStringLiteral("إحصاء الكلمات التي يوجد بها ..."));
    PopupMenu1->addSeparator();
    N5 = addMenuItem(PopupMenu1, "N5", QStringLiteral("فرز كلمات وحروف النص المعروض -ملخص-"));
    N6 = addMenuItem(PopupMenu1, "N6", QStringLiteral("فرز كلمات وحروف النص المعروض -كلمة كلمة-"));
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    N9 = addMenuItem(PopupMenu2, "N9", QStringLiteral("نسخ"));

    connect(BitBtn1, &QPushButton::clicked, this, &TForm15::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm15::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm15::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TForm15::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TForm15::BitBtn5Click);
    connect(RichEdit1, &QPlainTextEdit::textChanged, this, &TForm15::RichEdit1Change);
    connect(RichEdit1, &QPlainTextEdit::selectionChanged, this, &TForm15::RichEdit1SelectionChange);
    // The menu items are enabled or disabled before the menu opens; a scroll area reports the
    // point in viewport coordinates, so it is mapped from the viewport.
    connect(RichEdit1, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        PopupMenu1Popup();
        PopupMenu1->popup(RichEdit1->viewport()->mapToGlobal(at));
    });
    // The label's point is in its own coordinates, so it is mapped from the label itself.
    connect(Label1, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        PopupMenu2Popup();
        PopupMenu2->popup(Label1->mapToGlobal(at));
    });
    connect(N1, &QAction::triggered, this, &TForm15::N1Click);
    connect(N2, &QAction::triggered, this, &TForm15::N2Click);
    connect(N3, &QAction::triggered, this, &TForm15::N3Click);
    connect(N7, &QAction::triggered, this, &TForm15::N7Click);
    connect(N5, &QAction::triggered, this, &TForm15::N5Click);
    connect(N6, &QAction::triggered, this, &TForm15::N6Click);
    connect(N9, &QAction::triggered, this, &TForm15::N9Click);

    // The signals are connected first, so setting the starting text already runs RichEdit1Change;
    // the explicit call then leaves the buttons and read-out matching that text.
    RichEdit1->setPlainText(QStringLiteral("بسم الله الرحمن الرحيم"));
    RichEdit1SelectionChange();

    // As wide as the screen, 505 pixels of client height.
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Falls back to a width of 1024 when there is no primary screen.
    resize(screen ? screen->availableGeometry().width() : 1024, 505);
}

void TForm15::showEvent(QShowEvent *e)
{
    // The base handler runs first; a spontaneous show, such as a restore by the window system,
    // leaves the focus where it was.
    QWidget::showEvent(e);
    // The window opens on its text, ready to type into; its buttons come before it by Tab.
    if (!e->spontaneous())
        RichEdit1->setFocus();
}

// ------------------------------------------------------------------ buttons

void TForm15::BitBtn1Click()
{
    const QString path = FileDialog::openFile(this, QStringLiteral("TXT (*.txt)"));
    // An empty path means the dialog was cancelled, and nothing changes.
    if (!path.isEmpty())
        importFile(path);
}

bool TForm15::importFile(const QString &path)
{
    QByteArray bytes;
    // Reading is capped at TextFile::kListMaxBytes; on failure the text and caption stay as they
    // were.
    if (!TextFile::readBytes(path, bytes, TextFile::kListMaxBytes)) {
        Unit10::showMessage(QStringLiteral("تعذرت قراءة الملف"));
        return false;
    }
    // Replacing the text emits textChanged, so the buttons, tooltip and read-out follow the
    // imported text.
    RichEdit1->setPlainText(TextFile::decode(bytes));
    setWindowTitle(QStringLiteral(" نص من ملف ") + QFileInfo(path).absoluteFilePath());
    RichEdit1->setFocus();
    return true;
}

void TForm15::BitBtn2Click()
{
    // Clearing fires textChanged, which disables clear, select all and copy.
    RichEdit1->clear();
    RichEdit1->setFocus();
}

void TForm15::BitBtn3Click()
{
    RichEdit1->copy();
}

void TForm15::BitBtn4Click()
{
    RichEdit1->selectAll();
}

void TForm15::BitBtn5Click()
{
    RichEdit1->paste();
}

// ------------------------------------------------------------------ text and read-out

void TForm15::RichEdit1Change()
{
    // An empty tooltip string removes the tooltip.
    RichEdit1->setToolTip(RichEdit1->document()->isEmpty() ? QString() : kHint);
    // An edit moves the caret too: the buttons and the read-out follow the new text.
    RichEdit1SelectionChange();
}

void TForm15::RichEdit1SelectionChange()
{
    // Only copy, select all and clear are updated here; paste stays enabled at all times.
    const bool selected = RichEdit1->textCursor().hasSelection();
    const bool filled = !RichEdit1->document()->isEmpty();
    BitBtn3->setEnabled(selected);
    BitBtn4->setEnabled(filled);
    BitBtn2->setEnabled(filled);
    selectrich_2();
}

void TForm15::selectrich_2()
{
    // Both flags are false without a host, and numeric ordering counts only when code computation
    // is on.
    const bool code = m_host && m_host->lettersBoxContext().codeComputation;
    const bool numeric = code && m_host->numericOrdering();
    // No selection, a single blank or no letter at all: the read-out is emptied.
    Label1->setText(TypedText::readout(RichEdit1->textCursor().selectedText(), code, numeric));
}

void TForm15::PopupMenu1Popup()
{
    const bool filled = !RichEdit1->document()->isEmpty();
    // All six tallies share one condition: the text is not empty.
    for (QAction *a : {N1, N2, N3, N5, N6, N7})
        a->setEnabled(filled);
}

void TForm15::PopupMenu2Popup()
{
    N9->setEnabled(!Label1->text().isEmpty());
}

void TForm15::N9Click()
{
    // Checked again here because the action can be triggered by means other than the menu.
    if (!Label1->text().isEmpty())
        QGuiApplication::clipboard()->setText(Label1->text());
}

// ------------------------------------------------------------------ word statistics

void TForm15::run(const std::function<ResultFill(const Words::Progress &)> &scan, qsizetype length)
{
    QProgressBar *gauge = m_host ? m_host->mainGauge() : nullptr;
    // The gauge range is at least 1, so an empty text still gets a valid range (0..1), and it is
    // capped at INT_MAX; a 70,000-character text gives a range of 0..70000.
    const int maximum = int(std::clamp<qsizetype>(length, 1, INT_MAX));
    if (gauge) {
        gauge->setRange(0, maximum);
        gauge->setValue(0);
        gauge->show();
    }
    // The scan runs synchronously; each progress report is clamped to the maximum, and its second
    // value is ignored.
    const ResultFill fill = scan([gauge, maximum](qsizetype done, qsizetype) {
        if (gauge)
            gauge->setValue(int(std::min<qsizetype>(done, maximum)));
    });
    if (gauge)
        gauge->hide();
    if (m_host)
        m_host->showTypedTextWords(fill);
}

void TForm15::tally(TypedText::Rule rule)
{
    // The menu offers the tallies only for a text; a call from elsewhere checks it again.
    if (RichEdit1->document()->isEmpty())
        return;
    using TypedText::Rule;
    TypedText::Query q;
    q.rule = rule;
    switch (rule) {
    // An empty answer to any prompt ends the tally at the empty check below.
    case Rule::Begins: q.a = idkhal2()->ask(QStringLiteral("أكتب بداية الكلمة")); break;
    case Rule::Ends: q.a = idkhal2()->ask(QStringLiteral("أكتب نهاية الكلمة")); break;
    case Rule::Contains: q.a = idkhal2()->ask(QStringLiteral("أكتب ما تريد أن يكون في الكلمة")); break;
    // The beginning is stored before the ending is asked for, so cancelling the second prompt
    // after typing "ال" leaves lastBegin as "ال" while lastEnd keeps its earlier value.
    case Rule::BeginsAndEnds: {
        const QString a = idkhal2()->ask(QStringLiteral("أكتب بداية الكلمة التي تبحث عنها"));
        if (a.isEmpty())
            return;
        m_a = a;
        const QString b = idkhal2()->ask(QStringLiteral("أكتب نهاية الكلمة التي تبحث عنها"));
        if (b.isEmpty())
            return;
        m_b = b;
        q.a = a;
        q.b = b;
        break;
    }
    }
    if (q.a.isEmpty())
        return;
    // Without a host, a default snapshot supplies the search options and the code mode.
    const AppSnapshot snap = m_host ? m_host->snapshot() : AppSnapshot{};
    q.options = searchOptions(snap);
    const QString text = RichEdit1->toPlainText();
    // The lambda captures text and q by reference, which holds because run calls it before
    // returning; the gauge length is the text's size in UTF-16 units.
    run([&](const Words::Progress &p) { return TypedText::tally(text, q, snap.codeMode, p); }, text.size());
}

void TForm15::wholeText(bool wordByWord)
{
    if (RichEdit1->document()->isEmpty())
        return;
    // Only the snapshot's code mode is used here; the whole-text scan takes no search options.
    const bool codeMode = m_host && m_host->snapshot().codeMode;
    const QString text = RichEdit1->toPlainText();
    run([&](const Words::Progress &p) { return TypedText::wholeText(text, wordByWord, codeMode, p); }, text.size());
}
