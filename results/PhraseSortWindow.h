#pragma once
// The phrase-sort window: the distinct phrases of a search with their letters and
// repetitions, sorted, filtered and totalled as the word-sort window does with words.
#include "ResultWindow.h"

class ResultExports;

class TForm31 : public ResultWindow
{
    Q_OBJECT
public:
    explicit TForm31(Host *host, QWidget *parent = nullptr);

    // The words used by this window.
    static ResultWording words();

    ResultExports *exports = nullptr;  // exports and hand-offs

protected:
    // " المصحف", or the table of the table-only search.
    QString sourceCaption() const override;
    // The phrase the display box holds is shown again.
    QString itemOnShow() const override;
};
