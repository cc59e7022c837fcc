#include "NotebookWindow.h"

#include "Host.h"
#include "LineLabel.h"
#include "MenuItems.h"
#include "MenuStates.h"
#include "MessageBox.h"
#include "Notebook.h"
#include "NotebookQuestionBox.h"
#include "PlainTextBox.h"
#include "SaveDialog.h"
#include "ShowFocus.h"
#include "Settings.h"
#include "TextFile.h"
#include "TextInputBox.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

TForm5::TForm5(Host *host, QWidget *parent) : QWidget(parent, Qt::Window), m_host(host)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("دفـتـر الملاحـظـات"));
    setLayoutDirection(Qt::RightToLeft);
    Form12 = new TForm12(this);

    Panel1 = new LineLabel(kUnsavedCaption, this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    SpeedButton1 = new QPushButton(QStringLiteral("عرض الصفحة غير المحفوظة"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setEnabled(false);
    SpeedButton3 = new QPushButton(QStringLiteral("صفحة جديدة"), this);
    SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));

    // A plain-text editor lays out only the lines on screen, so that a long page opens at once.
    RichEdit1 = new PlainTextBox(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->document()->setDefaultTextOption(QTextOption(Qt::AlignRight));
    RichEdit1->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #fffbe8; }"));
    QFont f = RichEdit1->font();
    f.setPointSize(16);
    RichEdit1->setFont(f);
    RichEdit1->setToolTip(QStringLiteral("لخيارات متعددة إضغط على زر الفأرة الأيمن"));
    RichEdit1->setPlainText(QStringLiteral("بسم الله الرحمن الرحيم"));
    ShowFocus::leaveByCtrlTab(RichEdit1);  // Tab types a tab into the page
    m_kept = RichEdit1->toPlainText();  // an opening line, not a page to keep

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->hide();
    ListBox1->installEventFilter(this);

    auto *bar = new QHBoxLayout;
    bar->addWidget(SpeedButton3);
    bar->addWidget(Panel1, 1);
    bar->addWidget(SpeedButton1);
    auto *body = new QHBoxLayout;
    body->addWidget(ListBox1);
    body->addWidget(RichEdit1, 1);
    auto *outer = new QVBoxLayout(this);
    outer->addLayout(bar);
    outer->addLayout(body, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    connect(addMenuItem(PopupMenu1, "EditCopy1", QStringLiteral("نسخ")), &QAction::triggered, RichEdit1, &QPlainTextEdit::copy);
    connect(addMenuItem(PopupMenu1, "EditCut1", QStringLiteral("قص")), &QAction::triggered, RichEdit1, &QPlainTextEdit::cut);
    connect(addMenuItem(PopupMenu1, "EditPaste1", QStringLiteral("لصق")), &QAction::triggered, RichEdit1, &QPlainTextEdit::paste);
    QAction *all = addMenuItem(PopupMenu1, "EditSelectAll1", QStringLiteral("تحديد الكل"));
    all->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(all, &QAction::triggered, RichEdit1, &QPlainTextEdit::selectAll);
    PopupMenu1->addSeparator();
    N6 = addMenuItem(PopupMenu1, "N6", QStringLiteral("لصق شريط النتائج في آخر الصفحة"));
    PopupMenu1->addSeparator();
    N1 = addMenuItem(PopupMenu1, "N1", QStringLiteral("تصدير هذه الصفحة إلى ملف وورد ..."));
    N8 = addMenuItem(PopupMenu1, "N8", QStringLiteral("حفظ صفحة الملاحظات الحالية ..."));
    N7 = addMenuItem(PopupMenu1, "N7", QStringLiteral("عرض قائمة الصفحات المحفوظة"));
    N7->setCheckable(true);
    PopupMenu1->addSeparator();
    N5 = addMenuItem(PopupMenu1, "N5", QStringLiteral("مسح الصفحة الحالية"));
    N2 = addMenuItem(PopupMenu1, "N2", QStringLiteral("تصغير النافذة إلى أقصى اليسار في الأسفل"));
    addActions(PopupMenu1->actions());  // the shortcuts work while the window is active

    connect(N6, &QAction::triggered, this, &TForm5::N6Click);
    connect(N1, &QAction::triggered, this, &TForm5::N1Click);
    connect(N8, &QAction::triggered, this, &TForm5::N8Click);
    connect(N7, &QAction::triggered, this, &TForm5::N7Click);
    connect(N5, &QAction::triggered, this, &TForm5::N5Click);
    connect(N2, &QAction::triggered, this, &QWidget::showMinimized);
    RichEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(RichEdit1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu1->popup(RichEdit1->mapToGlobal(p)); });
    connect(PopupMenu1, &QMenu::aboutToShow, this, &TForm5::PopupMenu1Popup);
    MenuStates::follow(PopupMenu1);
    connect(RichEdit1, &QPlainTextEdit::textChanged, this, &TForm5::RichEdit1Change);
    connect(SpeedButton1, &QPushButton::clicked, this, &TForm5::SpeedButton1Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &TForm5::SpeedButton3Click);
    connect(ListBox1, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { openPage(item->text()); });

    // Width of the screen, client height 469.
    const QScreen *screen = QGuiApplication::primaryScreen();
    resize(screen ? screen->availableGeometry().width() : 1000, 469);

    // The scratch page is loaded once, at creation.
    if (!Settings::ensureDataFolder())
        return;
    QString text;
    switch (Notebook::readPage(Notebook::scratchPath(), text)) {
    case Notebook::Read::Done:
        setPage(text);
        m3amar = !text.isEmpty();
        break;
    case Notebook::Read::Refused:
        m_scratchRefused = true;  // said when the notebook is shown
        break;
    case Notebook::Read::Missing:
        break;
    }
}

bool TForm5::scratchShown() const
{
    return Panel1->text().startsWith(QLatin1Char(' '));
}

QString TForm5::shownName() const
{
    return scratchShown() ? QString() : Panel1->text();
}

void TForm5::setPage(const QString &text)
{
    RichEdit1->setPlainText(text);
    RichEdit1Change();
    m_kept = RichEdit1->toPlainText();
}

void TForm5::dropChanges()
{
    setPage(m_kept);
}

void TForm5::RichEdit1Change()
{
    const bool hasText = !RichEdit1->toPlainText().isEmpty();
    if (Panel1->text() == kNewCaption && hasText)
        Panel1->setText(kUnsavedCaption);
    else if (Panel1->text() == kUnsavedCaption && !hasText)
        Panel1->setText(kNewCaption);
    SpeedButton3->setEnabled(Panel1->text() != kNewCaption);
    SpeedButton1->setEnabled(!scratchShown() && m3amar);
}

void TForm5::PopupMenu1Popup()
{
    const bool hasText = !RichEdit1->toPlainText().isEmpty();
    N1->setEnabled(hasText);
    N5->setEnabled(hasText);
    N8->setEnabled(hasText);
    N7->setEnabled(!Notebook::pageNames().isEmpty());
}

QString TForm5::writeShown()
{
    const QString text = RichEdit1->toPlainText();
    // A page as it was read or last written has nothing to write: leaving it cannot fail.
    if (text == m_kept)
        return QString();
    const bool scratch = scratchShown();
    if (scratch && m_scratchRefused) {
        // Nothing is written over a file that was not read whole. An emptied page has
        // nothing to lose.
        if (text.isEmpty())
            return QString();
        return Notebook::kWriteFailed + QLatin1Char('\n') + Notebook::kScratchUnreadable;
    }
    const QString path = scratch ? Notebook::scratchPath() : Notebook::pagePath(Panel1->text());
    if (!path.isEmpty()) {
        Settings::ensureDataFolder();
        if (!scratch)
            QDir().mkpath(Notebook::pagesFolder());
        const Notebook::Write written = Notebook::writePage(path, text);
        if (written != Notebook::Write::Done)
            return Notebook::message(written);
    }
    // Without a data folder the program keeps nothing, as it was asked to.
    if (scratch)
        m3amar = !text.isEmpty();
    m_kept = text;
    return QString();
}

bool TForm5::saveShown()
{
    const QString failure = writeShown();
    if (failure.isEmpty())
        return true;
    Unit10::showMessage(failure);
    return false;
}

bool TForm5::saveOrAsk(const QString &question)
{
    const QString failure = writeShown();
    if (failure.isEmpty())
        return true;
    showNormal();
    raise();
    if (Form12->ask(failure + QLatin1Char('\n') + question)) {
        // Closed without the page: its file stays as it was, and so does the page when the
        // notebook is opened again.
        dropChanges();
        return true;
    }
    activateWindow();  // the page stays on screen, to be kept by hand
    return false;
}

bool TForm5::saveAtExit()
{
    // Once this is true the notebook has nothing left to keep and closes with the program.
    return saveOrAsk(QStringLiteral("هل تريد إغلاق البرنامج دون حفظ هذه الصفحة ؟"));
}

void TForm5::listPages()
{
    ListBox1->clear();
    ListBox1->addItems(Notebook::pageNames());
}

void TForm5::selectShown()
{
    const auto found = ListBox1->findItems(shownName(), Qt::MatchExactly);
    if (found.isEmpty())
        ListBox1->setCurrentItem(nullptr);
    else
        ListBox1->setCurrentItem(found.first());
}

bool TForm5::showSaved(const QString &name)
{
    QString text;
    if (Notebook::readPage(Notebook::pagePath(name), text) == Notebook::Read::Refused) {
        Unit10::showMessage(Notebook::kUnreadable);
        return false;
    }
    Panel1->setText(name);
    setPage(text);
    return true;
}

void TForm5::openPage(const QString &name)
{
    if (name.isEmpty())
        return;
    // The page shown is kept first: when it cannot be, it stays shown with its text.
    if (!saveShown() || !showSaved(name))
        selectShown();
}

void TForm5::deletePage(const QString &name)
{
    if (name.isEmpty())
        return;
    // The page shown is kept first, unless it is the one deleted; when it cannot be, it stays
    // shown with its text and nothing is deleted.
    const bool shownDeleted = shownName() == name;
    if (!shownDeleted && !saveShown()) {
        selectShown();
        return;
    }
    if (!TextFile::remove(Notebook::pagePath(name))) {
        Unit10::showMessage(TextFile::failureMessage(QStringLiteral("تعذر حذف الصفحة"), Notebook::pagePath(name)));
        return;
    }
    listPages();
    if (ListBox1->count() == 0) {
        Panel1->setText(QStringLiteral(" "));
        SpeedButton1Click();
        ListBox1->hide();
        N7->setChecked(false);
        return;
    }
    ListBox1->setCurrentRow(0);
    if (showSaved(ListBox1->item(0)->text()))
        return;
    if (shownDeleted) {
        // The page shown is gone: the scratch page takes its place.
        Panel1->setText(QStringLiteral(" "));
        SpeedButton1Click();
    }
    selectShown();
}

void TForm5::SpeedButton1Click()
{
    if (!scratchShown() && !saveShown())
        return;
    QString text;
    m_scratchRefused = Notebook::readPage(Notebook::scratchPath(), text) == Notebook::Read::Refused;
    if (m_scratchRefused) {
        Unit10::showMessage(Notebook::kScratchUnreadable);
        if (!scratchShown())
            return;  // the saved page stays shown
        // The saved page shown was deleted: an empty scratch page, never written over the file.
    }
    Panel1->setText(kUnsavedCaption);
    setPage(text);
    RichEdit1->setFocus();
    SpeedButton1->setEnabled(false);
}

void TForm5::SpeedButton3Click()
{
    const QString question = QStringLiteral("هذه الصفحة غير محفوظة هل تريد حفظها ؟\r")
        + QStringLiteral("إذا ضغطت على زر الرفض فستمحى هذه الصفحة دون حفظها");
    if (Panel1->text() == kNewCaption)
        return;
    if (!scratchShown()) {
        SpeedButton1Click();
        if (Panel1->text() != kUnsavedCaption)
            return;
    }
    // The question is modal: the page it is about is still the one shown when it is answered.
    if (Form12->ask(question))
        N8Click();
    else
        mas7();
}

void TForm5::mas7()
{
    RichEdit1->clear();
    RichEdit1->setFocus();
}

void TForm5::N5Click()
{
    if (Form12->ask(QStringLiteral("هل تريد فعلا مسح هذه الصفحة ؟")))
        mas7();
}

void TForm5::N6Click()
{
    const QString line = m_host ? m_host->notebookStatusLine() : QString();
    RichEdit1->setPlainText(RichEdit1->toPlainText() + QLatin1Char('\n') + line);
}

void TForm5::N1Click()
{
    if (RichEdit1->toPlainText().isEmpty())
        return;
    SaveDialog::shared().saveLines(QString::fromLatin1(SaveDialog::kWord),
                                   TextFile::splitLines(RichEdit1->toPlainText()),
                                   SaveDialog::Encoding::SystemCodePage);
}

void TForm5::N8Click()
{
    const QString text = RichEdit1->toPlainText();
    if (text.isEmpty())
        return;
    const QString name = idkhal2()->ask(QStringLiteral("إختر إسم لهذه الصفحة"));
    const QStringList names = Notebook::pageNames();
    const Notebook::Refusal refusal = Notebook::checkName(name, names, text, Notebook::pagesFolder());
    if (refusal == Notebook::Refusal::Cancelled)
        return;
    if (refusal == Notebook::Refusal::Exists) {
        const auto found = ListBox1->findItems(name, Qt::MatchExactly);
        if (!found.isEmpty())
            ListBox1->setCurrentItem(found.first());
    }
    if (refusal != Notebook::Refusal::None) {
        Unit10::showMessage(Notebook::message(refusal));
        return;
    }
    const Notebook::Write written = QDir().mkpath(Notebook::pagesFolder())
        ? Notebook::writePage(Notebook::pagePath(name), text) : Notebook::Write::Failed;
    if (written != Notebook::Write::Done) {
        Unit10::showMessage(Notebook::message(written));
        return;
    }
    if (Panel1->text() == kUnsavedCaption) {
        // The text is kept under its name: the scratch page is written empty.
        RichEdit1->clear();
        m3amar = false;
        saveShown();
        RichEdit1Change();
    }
    listPages();
}

void TForm5::N7Click()
{
    ListBox1->setVisible(N7->isChecked());
    ListBox1->setToolTip(QStringLiteral("إضغط على زر ديليت لحذف الصقحة المُحددة"));
    RichEdit1->update();
}

void TForm5::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // Given back from minimised, the window is as it was.
    if (e->spontaneous())
        return;
    RichEdit1->setFocus();
    RichEdit1->moveCursor(QTextCursor::Start);
    listPages();
    // Said once the window is on screen and active, over it.
    if (m_scratchRefused && scratchShown()) {
        m_sayRefusal = true;
        activateWindow();
    }
}

void TForm5::closeEvent(QCloseEvent *e)
{
    if (!saveOrAsk(QStringLiteral("هل تريد إغلاق دفتر الملاحظات دون حفظ هذه الصفحة ؟"))) {
        e->ignore();  // the page stays on screen with its text
        return;
    }
    QWidget::closeEvent(e);
}

void TForm5::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    if (e->type() != QEvent::ActivationChange || !isActiveWindow() || !m_sayRefusal)
        return;
    m_sayRefusal = false;
    QTimer::singleShot(0, this, [this] {
        if (isVisible() && m_scratchRefused && scratchShown())
            Unit10::showMessage(Notebook::kScratchUnreadable);
    });
}

bool TForm5::eventFilter(QObject *obj, QEvent *e)
{
    if (obj == ListBox1) {
        if (e->type() == QEvent::FocusIn && ListBox1->count() > 0 && !ListBox1->currentItem())
            ListBox1->setCurrentRow(0);
        if (e->type() == QEvent::KeyPress && ListBox1->currentItem()) {
            const int key = static_cast<QKeyEvent *>(e)->key();
            if (key == Qt::Key_Delete) {
                deletePage(ListBox1->currentItem()->text());
                return true;
            }
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                openPage(ListBox1->currentItem()->text());
                return true;
            }
        }
    }
    return QWidget::eventFilter(obj, e);
}
