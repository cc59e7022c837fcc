#pragma once
// The word-sort window: the distinct words (or letters) of a scope with their letters and
// repetitions, or every word in text order, sorted, filtered and totalled.
#include "ResultWindow.h"
#include "Letters.h"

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
    // Extra commands (Unit3_extras.cpp): the summary merge of a word-by-word listing, the
    // complementary words, the clicks on the two letters boxes and the letter summing.
    QAction *N51 = nullptr;               // table menu: merge a word-by-word listing
    QAction *N23 = nullptr;               // table menu: the complementary words
    QAction *N47 = nullptr;               // letters box menu: summing on (check item)
    QAction *N49 = nullptr;               // cancel the sum (also a double-click on the status line)
    QAction *N26 = nullptr;               // reverse the letter lines
    QAction *N50 = nullptr, *N69 = nullptr;  // first word that begins / ends with the line's letter
    void N51Click();
    void N23Click();
    void ListBox1Click();                 // talween_wtafkeek of the selected-rows letters box
    void ListBox2Click();                 // read-out and summing of the all-rows letters box
    void N47Click();
    void N49Click();
    void N26Click();
    void harfBidayaNihaya(bool begins);   // N50 (begins) and N69 (ends)
    void extrasPopup();                   // what the extra items offer when a menu opens
    const Letters::Sum &letterSum() const { return m_sum; }

private:
    void buildExtras();
    Letters::Sum m_sum;                   // the letter sum and the letters summed
};
