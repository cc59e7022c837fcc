/*
 * Builds the phrase-sort result window on the shared ResultWindow base: the phrase wording, its
 * column widths, its own object names for shared menu items, and a ResultExports object of the
 * Phrases kind for exports and hand-offs. The wording from words() reaches the base constructor
 * before this body runs. sourceCaption and itemOnShow fill two of the base class's hooks.
 */
#include "PhraseSortWindow.h"

#include "ResultExports.h"
#include "TRadioGroup.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>

// words() is static, so it can run in the initialiser list before this object is built.
TForm31::TForm31(Host *host, QWidget *parent) : ResultWindow(host, words(), parent)
{
    setObjectName(QStringLiteral("Form31"));
    addVerseSearches(true);
    addLetterCommands(true);
    StringGrid1->setColumnWidth(ResultModel::Sequence, 63);
    StringGrid1->setColumnWidth(ResultModel::Item, 183);
    StringGrid1->setColumnWidth(ResultModel::Letters, 89);
    StringGrid1->setColumnWidth(ResultModel::Repetition, 79);
    ListBox1->setFixedWidth(122);
    ListBox2->setFixedWidth(140);
    // The status line has no hint and no menu here.
    Label2->setToolTip(QString());
    Label2->setContextMenuPolicy(Qt::NoContextMenu);
    // This window's own names of the items it shares with the word-sort window.
    N42->setObjectName(QStringLiteral("N41"));
    N43->setObjectName(QStringLiteral("N42"));
    N55->setObjectName(QStringLiteral("N52"));
    N52->setObjectName(QStringLiteral("N50"));
    N60->setObjectName(QStringLiteral("N56"));
    N61->setObjectName(QStringLiteral("N57"));
    // The sub-items of "لا يقبل القسمة على" leave N56 and N57 to the fonts.
    const QList<QAction *> notDivisible = N55->actions();
    const char *const subNames[] = {"N70", "N71", "N72"};
    for (int i = 0; i < notDivisible.size() && i < 3; ++i)
        notDivisible[i]->setObjectName(QLatin1String(subNames[i]));
    // The exports object is created only after the renames above. Its constructor adds buttons and
    // menu items to this window's layout and menus, so they must already exist. This window is its
    // QObject parent, so it is deleted with the window.
    exports = new ResultExports(this, host, ResultExports::Kind::Phrases);
    resize(844, height());   // as high as every result window
}

ResultWording TForm31::words()
{
    ResultWording w;
    w.caption = QStringLiteral("فرز العبارات");
    w.itemHeader = QStringLiteral("العبارة");
    w.itemsWord = QStringLiteral("العبارات ");
    w.beginItem = QStringLiteral(" بداية العبارة");
    w.endItem = QStringLiteral(" نهاية العبارة");
    w.lettersItem = QStringLiteral("عدد حروف العبارة");
    w.codeItem = QStringLiteral("شيفرة العبارة");
    w.repetitionItem = QStringLiteral("تكرار العبارة");
    w.dropSelected = QStringLiteral("استثناء العبارات المحددة");
    w.keepSelected = QStringLiteral("اختيار العبارات المحددة");
    w.addAllToList = QStringLiteral("إضافة كل العبارات إلى القائمة");
    w.searchWord = QStringLiteral("العبارة");
    w.findItem = QStringLiteral("البحث عن عبارة في الجدول   ( الضغط على  F3  لمتابعة البحث )");
    w.countLetters = QStringLiteral("إحصاء حروف العبارات بتكراراتها");
    w.allRowsHint = QStringLiteral("هذا مربع الحروف لكل عبارات الجدول المقابل ولمزيد من الخيارات إضغط زر الفأرة الأيمن");
    w.selectedRowsHint = QStringLiteral("هذا مربع الحروف للعبارات المحددة من الجدول");
    return w;
}

QString TForm31::sourceCaption() const
{
    // With no host, a default-constructed snapshot decides the caption.
    const AppSnapshot snap = host() ? host()->snapshot() : AppSnapshot{};
    // Table-only search off gives " المصحف"; on, verse mode picks the verse table's caption and
    // any other mode the surah table's.
    if (!snap.tableOnlySearch)
        return QStringLiteral(" المصحف");
    return snap.verseMode ? QStringLiteral(" جدول الآيات") : QStringLiteral(" جدول السُور");
}

QString TForm31::itemOnShow() const
{
    return shownItem();
}
