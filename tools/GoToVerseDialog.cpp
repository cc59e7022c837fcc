#include "GoToVerseDialog.h"

#include "ChooserParts.h"
#include "Choosers.h"
#include "Host.h"
#include "MessageBox.h"
#include "ShowFocus.h"
#include "TriTables.h"
#include "WindowPlacement.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kNotListed = QStringLiteral("لا يوجد هذه الآية في نتائج البحث");
} // namespace

TForm2::TForm2(Host *host, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_host(host)
{
    setObjectName(QStringLiteral("Form2"));
    // Opens centred over the main window, and opened again where it was closed.
    WindowPlacement::opensOver(this, [this] { return m_host ? m_host->mainWidget() : nullptr; });
    setWindowTitle(QStringLiteral("اختيار آية كريمة"));
    setLayoutDirection(Qt::RightToLeft);
    setModal(true);
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(19);
    setFont(f);

    Edit1 = new QLineEdit(QStringLiteral("1"), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setAlignment(Qt::AlignCenter);
    Edit1->setToolTip(QStringLiteral("أدخل رقم السُورة أو اسمها  (+)"));
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->addItems(Choosers::items(Choosers::Kind::Surahs));
    Button1 = new QPushButton(QStringLiteral("موافق"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAutoDefault(false);
    ListBox2 = new QListWidget(this);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Edit1);
    layout->addWidget(ListBox1, 3);
    layout->addWidget(Button1);
    layout->addWidget(ListBox2, 2);
    resize(274, ChooserParts::tallHeight(this));

    connect(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
    connect(ListBox2, &QListWidget::itemClicked, this, [this] { ListBox2Click(); });
    // Moving through a list with the keys chooses as a click does.
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && ListBox1->hasFocus())
            ListBox1Click();
    });
    connect(ListBox2, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && ListBox2->hasFocus())
            ListBox2Click();
    });
    connect(Edit1, &QLineEdit::textChanged, this, &TForm2::Edit1Change);
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);

    // The dialog sees every key before its controls.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
}

void TForm2::open()
{
    startAsFirst();
    exec();
}

void TForm2::startAsFirst()
{
    // Every opening is the first: the surah box holds "1", no surah is chosen and no verse
    // listed, so the same keys always go to the same verse.
    {
        const QSignalBlocker quiet(Edit1);
        Edit1->setText(QStringLiteral("1"));
    }
    {
        const QSignalBlocker quiet(ListBox1);
        ListBox1->setCurrentItem(nullptr);
        ListBox1->scrollToTop();
    }
    {
        const QSignalBlocker quiet(ListBox2);
        ListBox2->clear();
    }
    a = 0;
    b = 0;
}

void TForm2::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Given back from minimised, the window is as it was.
    if (e->spontaneous())
        return;
    ListBox1->clearSelection();
    ListBox2->clearSelection();
    // The surah box has the focus with its text selected, wherever the last opening left it.
    ShowFocus::selectEdit(this, Edit1);
}

void TForm2::chooseSurah(int index)
{
    {
        const QSignalBlocker quiet(ListBox1);
        ListBox1->setCurrentRow(index);
    }
    ListBox1->scrollToItem(ListBox1->item(index));
    ListBox1Click();
}

void TForm2::ListBox1Click()
{
    const int row = ListBox1->currentRow();
    if (row < 0)
        return;
    a = row;
    // A new verse list starts at its first verse: no verse of the surah before carries over.
    b = 0;
    const QSignalBlocker quiet(ListBox2);
    ChooserParts::fillVerseNumbers(ListBox2, a);
}

void TForm2::ListBox2Click()
{
    const int row = ListBox2->currentRow();
    if (row >= 0)
        b = row;
}

void TForm2::Edit1Change(const QString &text)
{
    const Choosers::Entry e = Choosers::entry(text, Tri::kSurahs, true);
    switch (e.outcome) {
    case Choosers::Entry::Nothing:
        return;
    case Choosers::Entry::Item:
        chooseSurah(e.item - 1);
        return;
    case Choosers::Entry::Zero: {
        // Only the first surah is highlighted; its verses are not listed.
        const QSignalBlocker quiet(ListBox1);
        ListBox1->setCurrentRow(0);
        ListBox1->scrollToTop();
        return;
    }
    case Choosers::Entry::BadNumber:
    case Choosers::Entry::NoSuchName:
        Unit10::showMessage(e.outcome == Choosers::Entry::NoSuchName ? Choosers::kNoSuchSurah : Choosers::kBadNumber);
        Edit1->setFocus();
        Edit1->selectAll();
        return;
    }
}

void TForm2::Button1Click()
{
    g = Choosers::verseAt(a, b);
    if (Choosers::rowOfVerse(m_host->tableRows(), g) == 0) {
        Unit10::showMessage(kNotListed);
        return;
    }
    m_host->goToVerse(g);
    b = 0;
    accept();
}

bool TForm2::eventFilter(QObject *obj, QEvent *e)
{
    if (e->type() != QEvent::KeyPress || !isVisible())
        return QDialog::eventFilter(obj, e);
    if (ChooserParts::previewKey(static_cast<QKeyEvent *>(e), Edit1, ListBox1, [this] { Button1Click(); }))
        return true;
    return QDialog::eventFilter(obj, e);
}
