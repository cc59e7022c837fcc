/*
 * Builds the phrase-sort window: a ResultWindow set up with the phrase wording from words(),
 * phrase exports, and fixed column and list widths. sourceCaption() names where the phrases came
 * from, based on the host's snapshot, and itemOnShow() returns the item currently shown.
 */
#include "Unit31.h"

#include "ResultExports.h"
#include "TRadioGroup.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>

TForm31::TForm31(Host *host, QWidget *parent) : ResultWindow(host, words(), parent)
{
    setObjectName(QStringLiteral("Form31"));
    // Passes true here, where the word-sort window passes false.
    addVerseSearches(true);
    StringGrid1->setColumnWidth(ResultModel::Sequence, 63);
    StringGrid1->setColumnWidth(ResultModel::Item, 183);
    StringGrid1->setColumnWidth(ResultModel::Letters, 89);
    StringGrid1->setColumnWidth(ResultModel::Repetition, 79);
    ListBox1->setFixedWidth(122);
    ListBox2->setFixedWidth(140);
    // The status line has no hint and no menu here.
    Label2->setToolTip(QString());
    Label2->setContextMenuPolicy(Qt::NoContextMenu);
    // These three actions take other object names, so lookups by object name find them as N50, N56
    // and N57.
    N52->setObjectName(QStringLiteral("N50"));
    N60->setObjectName(QStringLiteral("N56"));
    N61->setObjectName(QStringLiteral("N57"));
    exports = new ResultExports(this, host, ResultExports::Kind::Phrases);
    resize(844, 640);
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
    // Without a host, a default-constructed snapshot is read instead.
    const AppSnapshot snap = host() ? host()->snapshot() : AppSnapshot{};
    // There are three cases: the whole text when the search is not limited to the table; otherwise
    // the verse table or the surah table, depending on verseMode.
    if (!snap.tableOnlySearch)
        return QStringLiteral(" المصحف");
    return snap.verseMode ? QStringLiteral(" جدول الآيات") : QStringLiteral(" جدول السُور");
}

QString TForm31::itemOnShow() const
{
    return shownItem();
}
