// Display box: showing rows and texts, colouring matches (the DisplayBox routines with
// the main window's options and colours), the box's events and popup menu, display fonts
// and layout.
#include "MainWindow.h"
#include "DisplayBox.h"
#include "MenuItems.h"

#include "Corpus.h"
#include "Globals.h"
#include "Options.h"
#include "Platform.h"
#include "TStringGrid.h"
#include "Tri.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenu>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// Both family names are also compared with the current font in N103Click and N172Click, so
// choosing the face already in use does not reapply it.
const QString kUthmani = QStringLiteral("KFGQPC Uthmanic Script HAFS");
const QString kSimplified = QStringLiteral("Simplified Arabic");

// The hint is built anew on each call: two lines joined by a newline, with 38 spaces appended
// after the second.
QString displayHint()
{
    return QStringLiteral("هذا مربع العرض : حدد نص لمعرفة عدد حروفه وعدد كلماته ورقم آخر كلمة محددة ورقم آخر حرف محدد")
           + QLatin1Char('\n') + QStringLiteral("لتفحص الخيارات الممكنة إضغط زر الفأرة الأيمن") + QString(38, QLatin1Char(' '));
}

const QString kLettersHint = QStringLiteral("هذا مربع الحروف : لتفحص الخيارات الممكنة إضغط زر الفأرة الأيمن");

// A lone space counts as no selection, like an empty one, so the read-out and the selection items
// of the popup ignore it.
bool isBlankSelection(const QString &sel) { return sel.isEmpty() || sel == QLatin1String(" "); }

// Key and mouse events of the display box.
class DisplayBoxEvents : public QObject
{
public:
    // Parented to the form, which deletes the filter with itself.
    explicit DisplayBoxEvents(TForm1 *form) : QObject(form), m_form(form) {}

    // The filter only observes. It returns the base class result, which is false, so every key and
    // mouse event still reaches the display box after the form's handler has run.
    bool eventFilter(QObject *obj, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress: m_form->RichEdit1KeyDown(); break;
        case QEvent::KeyRelease: m_form->RichEdit1KeyUp(); break;
        // A double-click is also a press, so it marks the selection as the user's.
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: m_form->RichEdit1MouseDown(); break;
        default: break;
        }
        return QObject::eventFilter(obj, e);
    }

private:
    TForm1 *m_form;
};

// The display box takes the text (as shown under the orthography) in the text colour.
void writeDisplay(TForm1 &f, const QString &text)
{
    // The text goes in first; style() then colours the new text and clears the user-selection
    // flag.
    f.showDisplayText(text);
    f.style();
}

// Every display ends with the caret at the start, the table focused and the summary line.
void endDisplay(TForm1 &f)
{
    // The caret goes to the start so the box shows the text from its top, and the summary line
    // replaces any selection read-out.
    f.RichEdit1->moveCursor(QTextCursor::Start);
    f.StringGrid1->setFocus();
    f.Label2->setText(Unit1::ze);
}

} // namespace

void TForm1::buildDisplayMenus()
{
    // Undo is off and only selection is allowed, so the box is read-only while its text can still
    // be selected and copied.
    RichEdit1->setUndoRedoEnabled(false);
    RichEdit1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RichEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filter is kept in m_partFilters as well as parented to the form.
    auto *events = new DisplayBoxEvents(this);
    m_partFilters.append(events);
    RichEdit1->installEventFilter(events);
    // A text edit receives mouse presses on its viewport, not on itself, so without this second
    // filter RichEdit1MouseDown would never run.
    RichEdit1->viewport()->installEventFilter(events);
    connect(RichEdit1, &QTextEdit::textChanged, this, &TForm1::RichEdit1Change);
    connect(RichEdit1, &QTextEdit::selectionChanged, this, &TForm1::RichEdit1SelectionChange);

    // Parented to the display box, so the menu is deleted with it.
    PopupMenu4 = new QMenu(RichEdit1);
    PopupMenu4->setObjectName(QStringLiteral("PopupMenu4"));
    auto item = [this](const char *name, const QString &caption) { return addMenuItem(PopupMenu4, name, caption); };
    auto check = [&item](const char *name, const QString &caption, bool checked) {
        QAction *a = item(name, caption);
        a->setCheckable(true);
        a->setChecked(checked);
        return a;
    };

    // These three actions are added as they are; this function does not create them.
    PopupMenu4->addAction(N103);
    PopupMenu4->addAction(N172);
    PopupMenu4->addAction(N189);  // hidden: marks the dotless face of the dotless orthography
    PopupMenu4->addSeparator();
    N160 = check("N160", QStringLiteral("تفعيل الترتيب الرقمي"), false);
    N105 = check("N105", QStringLiteral("إظهار ترتيب الكلمة في الجدول"), true);
    N106 = check("N106", QStringLiteral("إظهار ترتيب الحرف في الجدول"), true);
    PopupMenu4->addSeparator();
    N298 = check("N298", QStringLiteral("ترتيب الكلمة والحرف في كل ( آيات/سُور ) الجدول"), true);
    N299 = check("N299", QStringLiteral("ترتيب الكلمة والحرف في ( الآية/السُورة ) المعروضة"), false);
    N258 = check("N258", QStringLiteral("ترتيب العبارة المحددة من بين مـثيلاتـها في كل ( آيات/سُور ) الجدول"), false);
    // A QActionGroup is exclusive by default, so exactly one of the three ordinal scopes stays
    // checked, starting with N298.
    auto *ordinals = new QActionGroup(this);
    for (QAction *a : {N298, N299, N258})
        ordinals->addAction(a);
    PopupMenu4->addSeparator();
    PopupMenu4->addAction(N171);
    N211 = item("N211", QStringLiteral("ضبط مساحة مربع العرض"));
    PopupMenu4->addSeparator();
    N114 = item("N114", QStringLiteral("فرز حروف وكلمات النص المحدد"));
    connect(N114, &QAction::triggered, this, &TForm1::N114Click);
    PopupMenu4->addSeparator();
    N145 = item("N145", QStringLiteral("تحويل النص المحدد إلى صيغة وزن صرفي"));
    PopupMenu4->addSeparator();
    N146 = item("N146", QStringLiteral("إيجاد وزن النص المحدد - بحث مطابق -"));
    N147 = item("N147", QStringLiteral("إيجاد وزن النص المحدد - لا يهم يمين -"));
    N148 = item("N148", QStringLiteral("إيجاد وزن النص المحدد - لا يهم يسار -"));
    N149 = item("N149", QStringLiteral("إيجاد وزن النص المحدد - لا يهم من الجهتين -"));
    PopupMenu4->addSeparator();
    EditCopy1 = item("EditCopy1", QStringLiteral("نسخ النص المحدد"));
    EditCopy1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    N100 = item("N100", QStringLiteral("تحديد كل النص"));
    N100->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // The shortcuts work while the display box has the focus.
    for (QAction *a : {EditCopy1, N100}) {
        // Adding the actions to the box registers their shortcuts with it. The widget context
        // keeps Ctrl+C and Ctrl+Q from firing while another part of the window, such as the table,
        // has the focus.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        RichEdit1->addAction(a);
    }
    // Copy goes straight to the edit's own copy, taking the selection as it is.
    connect(EditCopy1, &QAction::triggered, RichEdit1, &QTextEdit::copy);
    connect(N100, &QAction::triggered, this, &TForm1::N100Click);
    // The enabled and visible states are worked out afresh each time the menu opens, from the
    // selection and orthography of that moment.
    connect(PopupMenu4, &QMenu::aboutToShow, this, &TForm1::PopupMenu4Popup);
    // A scroll area reports the request position in viewport coordinates, so it is mapped from the
    // viewport to global coordinates.
    connect(RichEdit1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu4->popup(RichEdit1->viewport()->mapToGlobal(pos)); });
}

// ---------------------------------------------------------------- colouring

void TForm1::style(QTextEdit *edit)
{
    // Text written by the program is not a user selection, so the read-out stays off until the
    // next mouse press or select-all.
    if (edit == RichEdit1)
        displayShowsSelection = false;
    // The text colour is looked up by its name in Unit1::clkhat.
    DisplayBox::style(edit, Platform::colourFromName(Unit1::clkhat));
}

void TForm1::style() { style(RichEdit1); }

QColor TForm1::matchColour()
{
    // The colour option is stored as a BGR-ordered integer, so it is converted rather than used as
    // an RGB value.
    return Platform::colourFromBgr(quint32(Unit1::colors));
}

void TForm1::talween(int L, const QString &text, int start, QTextEdit *edit, const QString &pattern)
{
    // The current colouring option and match colour are read on each call, so a change of either
    // applies to the next colouring.
    DisplayBox::talween(L, text, start, edit, pattern, Options::colouring(), matchColour());
}

void TForm1::talween_nihaya(const QString &text, int letters, QTextEdit *edit, const QString &pattern)
{
    DisplayBox::talween_nihaya(text, letters, edit, pattern, Options::colouring(), matchColour());
}

// The callback resets the flag, so the selection this routine makes does not run the read-out as
// if the user had made it.
void TForm1::talween_mo3ayan(int k, int L, QTextEdit *edit, const QString &pattern, const QString &text)
{
    // The selection read-out only follows selections the user makes.
    const auto found = DisplayBox::talween_mo3ayan(k, L, edit, pattern, text, Options::colouring(),
                                                   matchColour(), [&] {
                                                       if (edit == RichEdit1)
                                                           displayShowsSelection = false;
                                                   });
    // When a match is found, its letter and word counts go to Unit1::y and Unit1::adk for the
    // read-out.
    if (found) {
        Unit1::y = found->letters;
        Unit1::adk = found->words;
    }
}

// ---------------------------------------------------------------- display routines

void TForm1::showDisplayText(const QString &text)
{
    // Orthography 6 shows the first script in its undotted forms, one for one.
    RichEdit1->showText(text, corpus().orthography == Orthography::Dotless);
}

// Empty text only ends the display. The letters box is always filled through zubrani_6, while the
// display box is written only for the verse table or when N271 is checked. Matches are coloured
// only for verses, with the flag off, at least one result (j >= 1) and a real search term.
void TForm1::zubrani_0(const QString &text, const QString &mask, bool flag)
{
    if (!text.isEmpty()) {
        // Unit1::na3am is stored even when the display box is not written.
        Unit1::na3am = flag;
        if (Unit1::ayat || N271->isChecked()) {
            writeDisplay(*this, text);
        }
        zubrani_6(text, mask, ListBox1);
        if (Unit1::ayat && !flag && Unit1::j >= 1 && Unit1::s != SearchCommand::kIdleText)
            talween(int(text.size()), text, 0, RichEdit1, Unit1::s);
    }
    endDisplay(*this);
}

// Unlike zubrani_0, Unit1::na3am is set only when the display box is written, and the letters box
// is filled before the display.
void TForm1::zubrani_2(const QString &text, const QString &mask, bool flag)
{
    if (!text.isEmpty()) {
        zubrani_6(text, mask, ListBox1);
        if (Unit1::ayat || N271->isChecked()) {
            Unit1::na3am = flag;
            writeDisplay(*this, text);
            if (Unit1::ayat) {
                // End-anchored after an ending search, else over the whole text.
                auto colour = [&](const QString &phrase, bool anchored) {
                    if (anchored)
                        talween_nihaya(text, Unit1::zi, RichEdit1, phrase);
                    else
                        talween(int(text.size()), text, 0, RichEdit1, phrase);
                };
                // With the flag off, the single search term s is coloured. With it on, phrase a is
                // coloured over the whole text, then b, end-anchored after an ending search. When
                // a equals b, only one pass runs.
                if (!flag) {
                    if (Unit1::j >= 1 && Unit1::s != SearchCommand::kIdleText)
                        colour(Unit1::s, Unit1::tantahi);
                } else {
                    colour(Unit1::a, false);
                    if (Unit1::b != Unit1::a)
                        colour(Unit1::b, Unit1::tantahi);
                }
            }
        }
    }
    endDisplay(*this);
}

void TForm1::zubrani_3(const QString &text, const QString &mask)
{
    // Empty text returns without endDisplay, so the caret, focus and summary line are left as they
    // were.
    if (text.isEmpty())
        return;
    zubrani_6(text, mask, ListBox1);
    if (Unit1::ayat || N271->isChecked()) {
        writeDisplay(*this, text);
        if (Unit1::ayat) {
            const int L = int(text.size());
            // The phrases are taken from index 1 to n, bounded by the list size. With n = 3 and a
            // list of size 3, only entries 1 and 2 are coloured; entry 0 never is.
            for (int i = 1; i <= Unit1::n && i < Unit1::ar3ibara2.size(); ++i)
                talween(L, text, 0, RichEdit1, Unit1::ar3ibara2[i]);
        }
    }
    endDisplay(*this);
}

void TForm1::zubrani_4(const QString &text, const QString &mask, bool flag)
{
    // Mode n < 1 passes the stored Unit1::na3am on to zubrani_2, not this parameter.
    Q_UNUSED(flag);  // the colouring follows the colouring state
    // n counts the phrases of a multi-phrase search: below 1, the single or paired search applies;
    // otherwise every phrase is coloured.
    if (Unit1::n < 1)
        zubrani_2(text, mask, Unit1::na3am);
    else
        zubrani_3(text, mask);
}

// ---------------------------------------------------------------- events

void TForm1::RichEdit1Change()
{
    // The hints appear only while the box holds text; an empty box clears both tooltips.
    if (!RichEdit1->document()->isEmpty()) {
        RichEdit1->setToolTip(displayHint());
        ListBox1->setToolTip(kLettersHint);
    } else {
        RichEdit1->setToolTip(QString());
        ListBox1->setToolTip(QString());
    }
}

// Typing hides the hint; the key release brings it back if the box still holds text.
void TForm1::RichEdit1KeyDown() { RichEdit1->setToolTip(QString()); }

void TForm1::RichEdit1KeyUp()
{
    if (!RichEdit1->document()->isEmpty())
        RichEdit1->setToolTip(displayHint());
}

// Marks the next selection as the user's, so RichEdit1SelectionChange runs the read-out.
void TForm1::RichEdit1MouseDown() { displayShowsSelection = true; }

void TForm1::RichEdit1SelectionChange()
{
    if (isBlankSelection(RichEdit1->textCursor().selectedText())) {
        // A blank selection restores the summary line saved in Unit1::ze.
        Label2->setText(Unit1::ze);
        return;
    }
    if (displayShowsSelection)
        selectrich();
}

void TForm1::PopupMenu4Popup()
{
    const bool hasSelection = !isBlankSelection(RichEdit1->textCursor().selectedText());
    const Orthography o = corpus().orthography;
    // The dotless orthography brings its own face.
    N103->setVisible(o != Orthography::Dotless);
    // The simplified face is offered exactly when the Uthmani face is.
    N172->setVisible(N103->isVisible());
    N114->setEnabled(hasSelection);
    // The pattern items need a selection and one of the two diacritised orthographies.
    const bool diacritised = o == Orthography::Hafs || o == Orthography::Modern;
    for (QAction *a : {N145, N146, N147, N148, N149})
        a->setVisible(hasSelection && diacritised);
    N160->setEnabled(codeComputationChecked());
    // Unchecking here does not go through N160Click, so the ordinal items are not reset.
    if (!N160->isEnabled())
        N160->setChecked(false);
    N100->setEnabled(!RichEdit1->document()->isEmpty());
    EditCopy1->setEnabled(RichEdit1->textCursor().hasSelection());
}

void TForm1::N100Click()
{
    // Set before selectAll, so the selection event that follows runs the read-out.
    displayShowsSelection = true;
    const QTextCursor before = RichEdit1->textCursor();
    RichEdit1->selectAll();
    // The selection event has run the read-out unless the selection stayed the same.
    if (RichEdit1->textCursor() == before)
        selectrich();
}

// ---------------------------------------------------------------- fonts and layout

void TForm1::setDisplayFont(const QString &family)
{
    QFont f = RichEdit1->font();
    f.setFamily(family);
    // Only the family changes; the size and other attributes of the current font are kept.
    DisplayBox::applyFont(RichEdit1, f);
    RichEdit1->moveCursor(QTextCursor::Start);
}

void TForm1::N103Click()
{
    // Choosing the face already in use does nothing, so the caret stays where it is.
    if (RichEdit1->font().family() != kUthmani)
        setDisplayFont(kUthmani);
}

void TForm1::N172Click()
{
    if (RichEdit1->font().family() != kSimplified)
        setDisplayFont(kSimplified);
}

void TForm1::amakin()
{
    // N171 shows or hides both the letters box and N6.
    const bool letters = N171->isChecked();
    ListBox1->setVisible(letters);
    N6->setVisible(letters);
    // The layouts stack the parts; the display box keeps the height it was given.
    if (QLayout *l = centralWidget() ? centralWidget()->layout() : nullptr)
        l->activate();
    update();
}
