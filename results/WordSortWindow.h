#pragma once
// The word-sort window: the distinct words (or letters) of a scope with their letters and
// repetitions, or every word in text order, sorted, filtered and totalled.
#include "ResultWindow.h"

class ResultExports;

class TForm3 : public ResultWindow
{
    Q_OBJECT
public:
    explicit TForm3(Host *host, QWidget *parent = nullptr);

    // The words used by this window.
    static ResultWording words();

    ResultExports *exports = nullptr;  // exports and hand-offs

    // ===================================================================
    // Extra commands (WordSortWindowExtras.cpp): the summary merge of a word-by-word listing and the
    // complementary words.
    QAction *N51 = nullptr;               // table menu: merge a word-by-word listing
    QAction *N23 = nullptr;               // table menu: the complementary words
    void N51Click();
    void N23Click();
    void extrasPopup();                   // what the extra items offer when the table menu opens

private:
    void buildExtras();
};
