/*
 * Lets the user pick one surah and hands the words found only in it to the word-sort window.
 * Typing in Edit1 moves the list's current row through Edit1Change, either by number or by the
 * start of a name. The OK button, Enter or a double-click on an item runs BitBtn1Click, which
 * builds a ResultFill from the current row, then fills and runs the word-sort window. One event
 * filter on the three child widgets sends key presses through key(), so Enter, '+' and '-' work
 * whichever child has focus.
 */
#include "SingleSurahChooser.h"

#include "Choosers.h"
#include "Corpus.h"
#include "Host.h"
#include "MessageBox.h"
#include "ResultFill.h"
#include "ShowFocus.h"
#include "SurahWords.h"
#include "TriLetters.h"
#include "TriTables.h"
#include "TriUtils.h"
#include "WordSortWindow.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

const QString kBadNumber = QStringLiteral("العدد الذي أدخلته غير صحيح");
const QString kNoSuchName = QStringLiteral("لا يوجد سُورة بهذا الإسم");
// Labels are compared from this offset, so typed text is matched against the name part only:
// typing two letters compares them with label characters 4 and 5.
constexpr int kLabelPrefix = 4;  // "NNN-" before the name

} // namespace

TIkhtiayr_soar_2::TIkhtiayr_soar_2(Host *host, TForm3 *wordSort, QWidget *parent)
    : QDialog(parent), m_host(host), m_wordSort(wordSort)
{
    setObjectName(QStringLiteral("Ikhtiayr_soar_2"));
    setWindowTitle(QStringLiteral("اختر سُورة"));
    setLayoutDirection(Qt::RightToLeft);
    setModal(true);

    Edit1 = new QLineEdit(QStringLiteral("1"), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setAlignment(Qt::AlignCenter);
    Edit1->setFixedHeight(39);
    QFont times(QStringLiteral("Times New Roman"));
    times.setPixelSize(27);
    Edit1->setFont(times);
    Edit1->setToolTip(QStringLiteral("أدخل رقم السُورة أو اسمها  (+)"));

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    QFont hafs(QStringLiteral("KFGQPC Uthmanic Script HAFS"));
    hafs.setPixelSize(24);
    ListBox1->setFont(hafs);
    ListBox1->setToolTip(QStringLiteral("نقر مزدوج أو الضغط على مفتاح الإدخال أو الضغط على زر موافق"));
    ListBox1->addItems(Choosers::items(Choosers::Kind::Surahs));
    ListBox1->setCurrentRow(0);

    BitBtn1 = new QPushButton(QStringLiteral("موافق"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setFixedHeight(48);
    BitBtn1->setFont(hafs);
    BitBtn1->setStyleSheet(QStringLiteral("color: maroon"));
    // The button does not become the default when it gets focus; Enter is handled by key() through
    // the event filter instead.
    BitBtn1->setAutoDefault(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Edit1);
    layout->addWidget(ListBox1, 1);
    layout->addWidget(BitBtn1);

    const QScreen *screen = QGuiApplication::primaryScreen();
    // The full available height less 30 pixels, but at least 200: an available height of 1040
    // gives 1010. Without a primary screen the height is 548.
    resize(188, screen ? std::max(200, screen->availableGeometry().height() - 30) : 548);

    connect(Edit1, &QLineEdit::textChanged, this, &TIkhtiayr_soar_2::Edit1Change);
    connect(BitBtn1, &QPushButton::clicked, this, &TIkhtiayr_soar_2::BitBtn1Click);
    // A double-click on an item confirms it the same way the OK button does.
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { BitBtn1Click(); });
    // The filter sits on each child because a key press reaches the focused child first; without
    // it, Enter, '+' and '-' pressed in Edit1 or the list would never reach key().
    for (QWidget *w : {static_cast<QWidget *>(Edit1), static_cast<QWidget *>(ListBox1), static_cast<QWidget *>(BitBtn1)})
        w->installEventFilter(this);
}

void TIkhtiayr_soar_2::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Only a show asked for by the program moves the focus; a spontaneous one, such as a restore
    // by the window system, leaves the focus where it was.
    if (!e->spontaneous())
        ShowFocus::selectEdit(this);
}

void TIkhtiayr_soar_2::retry(const QString &message)
{
    Unit10::showMessage(message);
    // Focus and selection return to Edit1, so the next keystroke replaces the rejected text.
    Edit1->setFocus();
    Edit1->selectAll();
}

void TIkhtiayr_soar_2::Edit1Change(const QString &text)
{
    if (text.isEmpty())
        return;
    // Digits only: '0' and '1' both select the first row and '7' selects row 6. A value above
    // Tri::kSurahs, or one that wholeNumber cannot read, is rejected.
    if (Tri::number_only(text)) {
        // A digit string too long for a number is no surah number either.
        const std::optional<qint64> k = Tri::wholeNumber(text);
        if (!k || *k < 0 || *k > Tri::kSurahs) {
            retry(kBadNumber);
            return;
        }
        ListBox1->setCurrentRow(*k == 0 ? 0 : int(*k) - 1);
        return;
    }
    for (int r = 0; r < ListBox1->count(); ++r) {
        // The first label in list order whose name starts with the typed text wins; the comparison
        // is exact, character for character.
        if (ListBox1->item(r)->text().mid(kLabelPrefix, text.size()) == text) {
            ListBox1->setCurrentRow(r);
            return;
        }
    }
    retry(kNoSuchName);
}

void TIkhtiayr_soar_2::BitBtn1Click()
{
    // With no current row, currentRow() is -1, so k is 0 and the guard returns.
    const int k = ListBox1->currentRow() + 1;
    if (k < 1 || k > Tri::kSurahs || !m_host || !m_wordSort)
        return;
    ResultFill fill;
    fill.caption = QStringLiteral("فرز الكلمات التي تتميز بها سورة ( ") + QString::number(k) + QLatin1Char('-')
        + Tri::surahName(k) + QStringLiteral(" )") + QStringLiteral(" عن باقي سُور القرآن الكريم");
    // The code mode is read from the host's snapshot at the moment of the click.
    fill.rows = Results::fromTally(SurahWords::onlyIn(m_host->corpusRef().souar, k), m_host->snapshot().codeMode);
    m_wordSort->fill(fill);
    // Runs the word-sort window with exec(); the chooser itself is not closed here.
    m_wordSort->exec();
}

bool TIkhtiayr_soar_2::key(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        BitBtn1Click();
        return true;
    }
    // '+' and '-' are consumed here, so they are never inserted into Edit1 as text.
    if (e->text() == QLatin1String("+")) {
        Edit1->setFocus();
        Edit1->selectAll();
        return true;
    }
    if (e->text() == QLatin1String("-")) {
        ListBox1->setFocus();
        return true;
    }
    return false;
}

bool TIkhtiayr_soar_2::eventFilter(QObject *obj, QEvent *e)
{
    // Returns true only when key() handled the press; every other event goes on to the widget.
    if (e->type() == QEvent::KeyPress && key(static_cast<QKeyEvent *>(e)))
        return true;
    return QDialog::eventFilter(obj, e);
}

void TIkhtiayr_soar_2::keyPressEvent(QKeyEvent *e)
{
    if (!key(e))
        QDialog::keyPressEvent(e);
}
