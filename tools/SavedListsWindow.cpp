/*
 * Lists the names of the saved lists of one kind and acts on the selected name through SavedLists
 * and the host. fill sets m_verses and the caption, and loads the names. showEvent calls it again
 * from the host's current mode on each show the program makes. Opening (double-click or Enter) and
 * deleting (Delete) both call refilledForMode first. If the host's mode has changed since the list
 * was filled, the list is refilled and the action is dropped.
 */
#include "SavedListsWindow.h"

#include "Host.h"
#include "MessageBox.h"
#include "SavedLists.h"
#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QScreen>
#include <QVBoxLayout>

namespace {
const QString kHint = QStringLiteral("نقر مزدوج للعرض والضغط على مفتاح ديليت لمسح الإسم من القائمة");
}

TForm13::TForm13(Host *host, QWidget *parent) : QDialog(parent), m_host(host)
{
    setObjectName(QStringLiteral("Form13"));
    // Opens centred over the main window, and opened again where it was closed.
    WindowPlacement::opensOver(this, [this] { return parentWidget(); });
    setLayoutDirection(Qt::RightToLeft);
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(false);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    QFont f(QStringLiteral("Traditional Arabic"));
    f.setPixelSize(29);
    ListBox1->setFont(f);
    ListBox1->setStyleSheet(QStringLiteral("QListWidget { color: maroon; } QListWidget::item { height: 44px; }"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ListBox1);
    ListBox1->installEventFilter(this);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { ListBox1DblClick(); });
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // The height is the screen's free height less 30, and never under 300. For example, 1040 free
    // pixels give 1010. With no screen at all it is 600.
    resize(300, screen ? std::max(300, screen->availableGeometry().height() - 30) : 600);
    fill(true);
}

void TForm13::fill(bool verses)
{
    m_verses = verses;
    setWindowTitle(verses ? QStringLiteral("قائمة الآيات المحفوظة في الجهاز")
                          : QStringLiteral("قائمة السُور المحفوظة في الجهاز"));
    ListBox1->clear();
    ListBox1->addItems(SavedLists::names(verses));
    // The hint appears only when there are names. Row 0 is selected so that Enter and Delete have
    // a current item at once.
    ListBox1->setToolTip(ListBox1->count() > 0 ? kHint : QString());
    if (ListBox1->count() > 0)
        ListBox1->setCurrentRow(0);
}

void TForm13::selectName(const QString &name)
{
    // Only an exact match selects a name. When nothing matches, the current row stays as it was.
    const QList<QListWidgetItem *> found = ListBox1->findItems(name, Qt::MatchExactly);
    if (!found.isEmpty())
        ListBox1->setCurrentItem(found.first());
}

bool TForm13::refilledForMode()
{
    const bool verses = m_host->snapshot().verseMode;
    if (verses == m_verses)
        return false;
    fill(verses);
    return true;
}

void TForm13::ListBox1DblClick()
{
    if (refilledForMode() || !ListBox1->currentItem())
        return;
    QVector<int> ids;
    QString message;
    // load fills ids and message. On failure only the message is shown and the host's table is
    // left alone.
    if (!SavedLists::load(ListBox1->currentItem()->text(), m_verses, ids, message)) {
        Unit10::showMessage(message);
        return;
    }
    m_host->showSavedList(m_verses, ids);
}

void TForm13::deleteSelected()
{
    if (refilledForMode() || !ListBox1->currentItem())
        return;
    QString message;
    if (!SavedLists::remove(ListBox1->currentItem()->text(), m_verses, message)) {
        Unit10::showMessage(message);
        return;
    }
    // takeItem hands the item back to the caller, so it is deleted here. The selection then goes
    // back to row 0, not to the row's neighbour.
    delete ListBox1->takeItem(ListBox1->currentRow());
    if (ListBox1->count() == 0)
        ListBox1->setToolTip(QString());
    else
        ListBox1->setCurrentRow(0);
}

void TForm13::showEvent(QShowEvent *e)
{
    // A show made by the system, such as a restore from minimised, keeps the list and its
    // selection.
    if (!e->spontaneous())
        fill(m_host->snapshot().verseMode);
    QDialog::showEvent(e);
}

bool TForm13::runKey(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: ListBox1DblClick(); return true;
    case Qt::Key_Delete: deleteSelected(); return true;
    default: return false;
    }
}

void TForm13::keyPressEvent(QKeyEvent *e)
{
    if (!runKey(e->key()))
        QDialog::keyPressEvent(e);
}

bool TForm13::eventFilter(QObject *obj, QEvent *e)
{
    // Returning true consumes Enter and Delete, so the list does not handle them as well. Every
    // other key goes on to the list.
    if (obj == ListBox1 && e->type() == QEvent::KeyPress && runKey(static_cast<QKeyEvent *>(e)->key()))
        return true;
    return QDialog::eventFilter(obj, e);
}
