#pragma once
// Hands a table to the spreadsheet program: the workbook is written to a new file and opened
// with the program the desktop associates with .xlsx files. The clipboard is not used.
#include "Spreadsheet.h"

#include <QUrl>

#include <functional>

namespace ExcelOpen {

// Writes the workbook and opens it. Afterwards, on success or failure, `restore` is called
// (callers pass what puts their status line and gauge back); then a failure to write or to
// open the file is shown in the message box (the writer's reason goes to the log, not to
// the user). Returns whether the workbook was opened.
bool openWorkbook(const Spreadsheet::Workbook &book, const std::function<void()> &restore = {});

// Replaces the way a file is opened (QDesktopServices::openUrl by default); an empty
// function restores the default. Used by the tests.
void setUrlOpener(const std::function<bool(const QUrl &)> &opener);

} // namespace ExcelOpen
