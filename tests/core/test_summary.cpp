/*
 * Checks that Summary::line builds the summary text for every Form, in verse and surah mode and
 * with or without the repetition field, down to the exact number of blanks between fields. Every
 * case uses the same Totals and letters caption h, so the expected string alone shows which total
 * fills each field. S1 prints 6236 verses and S2 prints 114 surahs no matter what the totals hold.
 * The last check swaps the caption and shows that the third label comes from the argument.
 */
#include "Summary.h"

#include <gtest/gtest.h>

using Summary::Form;

TEST(Summary, EveryFormWithItsExactBlanks)
{
    const QString h = QStringLiteral("    الحروف ");
    // Each value is distinct, so a mix-up shows at once. 12 is the surah or verse count, 55 is the
    // verse count in surah mode, 345 is words, 6789 is letters, 17 is repetition and 21 is the
    // result count.
    const Summary::Totals t{12, 345, 6789, 55, 17, 21};
    // verse picks verse mode over surah mode, and rep asks for the repetition field where the form
    // has one.
    struct Case { Form form; bool verse; bool rep; QString expected; };
    const Case cases[] = {
        {Form::S1, true, false, "الآيات 6236     الكلمات 345    الحروف 6789"},
        {Form::S2, false, false, "السور 114    الآيات 6236    الكلمات 345    الحروف 6789"},
        {Form::S3, true, false, "النتائج 21    الآيات 12    الكلمات 345    الحروف 6789"},
        {Form::S3, false, false, "النتائج 21     السور 12    الآيات 55    الكلمات 345    الحروف 6789"},
        {Form::S4, true, false, "الآيات 12    الكلمات 345    الحروف 6789"},
        {Form::S4, true, true, "الآيات 12    الكلمات 345    الحروف 6789    التكرار 17"},
        {Form::S4, false, true, "السور 12    الآيات 55    الكلمات 345    الحروف 6789    التكرار 17"},
        {Form::S5, true, false, "الآيات 12      الكلمات 345    الحروف 6789"},
        {Form::S5, false, false, "السُور 12    الآيات 55      الكلمات 345    الحروف 6789"},
        {Form::S6, true, false, "الآيات 12    التكرار 17    الكلمات 345    الحروف 6789"},
        {Form::S6, false, false, "السور 12    التكرار 17    الآيات 55    الكلمات 345    الحروف 6789"},
        {Form::S7, false, false, "السور 12   الآيات 55   الكلمات 345    الحروف 6789    التكرار 17"},
        {Form::S8, true, false, "    الآيات 12    الكلمات 345    الحروف 6789"},
        {Form::ListSearch, true, true, "الآيات 12    الكلمات 345    الحروف 6789    التكرار 17"},
        {Form::ListSearch, false, true, "السُور 12    الآيات 55    الكلمات 345    الحروف 6789    التكرار 17"},
        {Form::ListSearch, false, false, "السُور 12    الآيات 55    الكلمات 345    الحروف 6789"},
        {Form::ChosenVerses, true, false, "عدد الآيات 12    مجموع الكلمات 345    الحروف 6789"},
        {Form::ChosenVerses, true, true, "عدد الآيات 12    مجموع الكلمات 345    الحروف 6789    مجموع التكرار 17"},
    };
    // The form number and verse flag are streamed on failure, since several cases share a form.
    for (const Case &c : cases)
        EXPECT_EQ(Summary::line(c.form, c.verse, t, h, c.rep), c.expected) << int(c.form) << c.verse;
    // In code mode the code word stands between the totals.
    EXPECT_EQ(Summary::line(Form::S1, true, t, QStringLiteral("    الشيفرة ")),
              QStringLiteral("الآيات 6236     الكلمات 345    الشيفرة 6789"));
}
