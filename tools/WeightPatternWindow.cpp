#include "WeightPatternWindow.h"

#include "Host.h"
#include "MenuItems.h"
#include "Modeless.h"
#include "ShowFocus.h"
#include "TRadioGroup.h"
#include "TriLetters.h"
#include "Weights.h"
#include "WindowPlacement.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace {

const QString kBlank = QStringLiteral("مسافة");

QPushButton *button(QWidget *parent, const char *name, const QString &caption, const QString &hint = {})
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(hint);
    // Tab reaches it and Space or Enter presses it; a click leaves the focus in the pattern
    // box, where the caret stays.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

} // namespace

TForm20::TForm20(Host *host, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_host(host)
{
    setObjectName(QStringLiteral("Form20"));
    // Opens centred over the main window, and opened again where it was closed.
    WindowPlacement::opensOver(this, [this] { return m_host ? m_host->mainWidget() : nullptr; });
    setWindowTitle(QStringLiteral("أدخل الوزن المطلوب"));
    setLayoutDirection(Qt::RightToLeft);
    setModal(false);
    setFixedSize(961, 292);

    RadioGroup1 = new TRadioGroup(QString(), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setItems({QStringLiteral("بحث مستقل"), QStringLiteral("لا يهم يمين"), QStringLiteral("لا يهم يسار"),
                           QStringLiteral("لا يهم جهتين"), QStringLiteral("الزائد يمين"), QStringLiteral("الزائد يسار"),
                           QStringLiteral("الزائد جهتين")});
    RadioGroup1->setColumns(Weights::kBorders);
    RadioGroup1->setItemIndexSilently(0);

    auto *keypad = new QWidget(this);
    keypad->setObjectName(QStringLiteral("Panel1"));
    auto *keys = new QHBoxLayout(keypad);
    keys->setContentsMargins(0, 0, 0, 0);
    BitBtn9 = button(keypad, "BitBtn9", QString(Weights::kWildcard), QStringLiteral("هذا الرمز يمثل أي حرف تريده"));
    BitBtn1 = button(keypad, "BitBtn1", QStringLiteral("\u064E"));
    BitBtn2 = button(keypad, "BitBtn2", QStringLiteral("\u064B"));
    BitBtn3 = button(keypad, "BitBtn3", QStringLiteral("\u064F"));
    BitBtn4 = button(keypad, "BitBtn4", QStringLiteral("\u064C"));
    BitBtn5 = button(keypad, "BitBtn5", QStringLiteral("\u0650"));
    BitBtn6 = button(keypad, "BitBtn6", QStringLiteral("\u064D"));
    BitBtn8 = button(keypad, "BitBtn8", QStringLiteral("\u0652"));
    BitBtn7 = button(keypad, "BitBtn7", QStringLiteral("\u0651"));
    BitBtn13 = button(keypad, "BitBtn13", QStringLiteral("\u0670"), QStringLiteral("الألف المحذوفة"));
    BitBtn14 = button(keypad, "BitBtn14", kBlank);
    QFont keyFont = BitBtn9->font();
    keyFont.setPointSize(20);
    for (QPushButton *b : {BitBtn9, BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5, BitBtn6, BitBtn8, BitBtn7, BitBtn13}) {
        b->setFont(keyFont);
        keys->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, b] { BitBtn1Click(b->text()); });
    }
    keys->addWidget(BitBtn14);
    connect(BitBtn14, &QPushButton::clicked, this, &TForm20::BitBtn14Click);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setAlignment(Qt::AlignCenter);
    QFont big = Edit1->font();
    big.setPointSize(28);
    Edit1->setFont(big);
    Edit1->setStyleSheet(QStringLiteral("color: green"));
    connect(Edit1, &QLineEdit::textChanged, this, &TForm20::Edit1Change);

    auto *bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("Panel2"));
    auto *row = new QHBoxLayout(bottom);
    row->setContentsMargins(0, 0, 0, 0);
    BitBtn11 = button(bottom, "BitBtn11", QStringLiteral("تراجع"));
    BitBtn10 = button(bottom, "BitBtn10", QStringLiteral("إحصاء مطابق"));
    BitBtn12 = button(bottom, "BitBtn12", QStringLiteral("إحصاء مرن ثلاثي"),
                      QStringLiteral("الرمز الذي بدون تشكيل يتم تشكيله بإحدى الحركات الثلاث فتحة أو كسرة أو ضمة"));
    BitBtn15 = button(bottom, "BitBtn15", QStringLiteral("إحصاء مرن سباعي"),
                      QStringLiteral("الرمز الذي بدون تشكيل يتم تشكيله بإحدى الحركات السبع فتحة ,فتحتين  ,ضمة ,ضمتين , كسرة ,كسرتين ,سكون"));
    BitBtn17 = button(bottom, "BitBtn17", QStringLiteral("مسح الكل"));
    for (QPushButton *b : {BitBtn11, BitBtn10, BitBtn12, BitBtn15, BitBtn17}) {
        b->setEnabled(false);
        row->addWidget(b);
    }
    connect(BitBtn11, &QPushButton::clicked, this, &TForm20::BitBtn11Click);
    connect(BitBtn10, &QPushButton::clicked, this, &TForm20::BitBtn10Click);
    connect(BitBtn12, &QPushButton::clicked, this, &TForm20::BitBtn12Click);
    connect(BitBtn15, &QPushButton::clicked, this, &TForm20::BitBtn15Click);
    connect(BitBtn17, &QPushButton::clicked, this, &TForm20::BitBtn17Click);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    N1 = addMenuItem(PopupMenu1, "N1", QStringLiteral("تشكيل الحروف إجباري"));
    N1->setCheckable(true);
    connect(PopupMenu1, &QMenu::aboutToShow, this, &TForm20::PopupMenu1Popup);
    for (QPushButton *b : {BitBtn12, BitBtn15}) {
        b->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(b, &QWidget::customContextMenuRequested, this,
                [this, b](const QPoint &at) { PopupMenu1->popup(b->mapToGlobal(at)); });
    }

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(RadioGroup1);
    layout->addWidget(keypad);
    layout->addWidget(Edit1, 1);
    layout->addWidget(bottom);

    // The window sees every key first.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
}

void TForm20::showWindow()
{
    showModeless(this);   // shown, raised and given the keyboard, whatever became of it
    // The focus where the user left it; at the first opening, in the pattern box.
    const QWidget *kept = focusWidget();
    ShowFocus::selectEdit(this, kept && kept->isEnabled() && kept->isVisibleTo(this) ? nullptr : Edit1);
}

void TForm20::insert(const QString &text)
{
    Edit1->insert(text);
    Edit1->setFocus();
}

void TForm20::BitBtn1Click(const QString &caption) { insert(caption); }
void TForm20::BitBtn14Click() { insert(QStringLiteral(" ")); }

void TForm20::BitBtn11Click()
{
    QString t = Edit1->text();
    t.chop(1);
    Edit1->setText(t);
    Edit1->setCursorPosition(int(t.size()));
}

void TForm20::BitBtn17Click()
{
    Edit1->clear();
    Edit1->setFocus();
}

void TForm20::Edit1Change()
{
    const bool some = !Edit1->text().isEmpty();
    for (QPushButton *b : {BitBtn10, BitBtn11, BitBtn12, BitBtn15, BitBtn17})
        b->setEnabled(some);
}

void TForm20::PopupMenu1Popup()
{
    N1->setEnabled(Tri::nb_harf(Edit1->text()) > 0);
}

void TForm20::run(bool flexible, int vowelSet)
{
    // A pattern of blanks only leaves nothing to look for.
    const QString pattern = Weights::trimmed(Edit1->text());
    if (pattern.isEmpty() || !m_host)
        return;
    // Back from the result window, the keyboard is in this window again, where it was: a modal
    // window gives it back to the window it was opened from as it closes (Modeless), with a
    // request the desktop obeys. One made here, on the way back, would carry the time of the key
    // that closed it, older than the desktop's own choice of the main window, and be dropped.
    m_host->weightStatistics(flexible ? Weights::flexible(pattern, N1->isChecked()) : pattern,
                             std::max(0, RadioGroup1->ItemIndex()), vowelSet);
}

void TForm20::BitBtn10Click() { run(false, 0); }
void TForm20::BitBtn12Click() { run(true, 0); }
void TForm20::BitBtn15Click() { run(true, 1); }

void TForm20::keyPressEvent(QKeyEvent *e)
{
    if (!eventFilter(this, e))
        QDialog::keyPressEvent(e);
}

bool TForm20::eventFilter(QObject *obj, QEvent *e)
{
    if (e->type() != QEvent::KeyPress)
        return QDialog::eventFilter(obj, e);
    auto *k = static_cast<QKeyEvent *>(e);
    const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
    // Delete clears the pattern; with a modifier it is the pattern box's own key.
    if (k->key() == Qt::Key_Delete && mods == Qt::NoModifier) {
        BitBtn17Click();
        return true;
    }
    // Enter in the pattern box runs the exact count, as its button does.
    if (obj == Edit1 && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && mods == Qt::NoModifier) {
        if (BitBtn10->isEnabled())
            BitBtn10Click();
        return true;
    }
    if (k->text() == QLatin1String("+")) {
        Edit1->setFocus();
        Edit1->selectAll();
        return true;
    }
    return QDialog::eventFilter(obj, e);
}
