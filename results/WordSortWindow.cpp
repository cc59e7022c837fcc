/*
 * Sets up the word-sort window: a ResultWindow with the word wording from words(), word exports,
 * the extra menu commands and the verse searches.
 */
#include "WordSortWindow.h"

#include "ResultExports.h"

TForm3::TForm3(Host *host, QWidget *parent) : ResultWindow(host, words(), parent)
{
    setObjectName(QStringLiteral("Form3"));
    exports = new ResultExports(this, host, ResultExports::Kind::Words);
    // Runs after exports is set, and adds the extra menu items to the window's menus.
    buildExtras();
    // Passes false here, where the phrase-sort window passes true.
    addVerseSearches(false);
}

ResultWording TForm3::words()
{
    // Fills the same sixteen fields as the phrase-sort window's words(), with word texts in place
    // of phrase texts.
    ResultWording w;
    w.caption = QStringLiteral("فرز الكلمات والحروف");
    w.itemHeader = QStringLiteral("الكلمة");
    w.itemsWord = QStringLiteral("الكلمات ");
    w.beginItem = QStringLiteral(" بداية الكلمة");
    w.endItem = QStringLiteral(" نهاية الكلمة");
    w.lettersItem = QStringLiteral("عدد حروف الكلمة");
    w.codeItem = QStringLiteral("شيفرة الكلمة");
    w.repetitionItem = QStringLiteral("تكرار الكلمة");
    w.dropSelected = QStringLiteral("استثناء الكلمات المحددة");
    w.keepSelected = QStringLiteral("اختيار الكلمات المحددة");
    w.addAllToList = QStringLiteral("إضافة كل الكلمات إلى القائمة");
    w.searchWord = QStringLiteral("الكلمة");
    w.findItem = QStringLiteral("البحث عن كلمة في الجدول   ( الضغط على  F3  لمتابعة البحث )");
    w.countLetters = QStringLiteral("إحصاء حروف الكلمات بتكراراتها");
    w.allRowsHint = QStringLiteral("هذا مربع الحروف لكل كلمات الجدول المقابل ولمزيد من الخيارات إضغط زر الفأرة الأيمن");
    w.selectedRowsHint = QStringLiteral("هذا مربع الحروف للكلمات المحددة من الجدول");
    return w;
}
