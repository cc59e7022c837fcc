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
};
