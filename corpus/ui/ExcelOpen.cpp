/*
 * Writes a workbook to a temporary spreadsheet file and opens it through the opener given to
 * setUrlOpener, or the desktop's default handler when none is set, telling the user when writing
 * or opening fails.
 */
#include "ExcelOpen.h"

#include "MessageBox.h"
#include "TriUtils.h"

#include <QDesktopServices>

namespace {

std::function<bool(const QUrl &)> &urlOpener()
{
    // Shared by every call; an empty opener means QDesktopServices opens the file.
    static std::function<bool(const QUrl &)> opener;
    return opener;
}

} // namespace

void ExcelOpen::setUrlOpener(const std::function<bool(const QUrl &)> &opener)
{
    urlOpener() = opener;
}

bool ExcelOpen::openWorkbook(const Spreadsheet::Workbook &book, const std::function<void()> &restore)
{
    const Spreadsheet::Result written = Spreadsheet::writeTemporary(book);
    bool opened = false;
    if (written.ok()) {
        const QUrl url = QUrl::fromLocalFile(written.path);
        opened = urlOpener() ? urlOpener()(url) : QDesktopServices::openUrl(url);
    }
    // Runs whether or not the file was written or opened, and before any message is shown.
    if (restore)
        restore();
    if (!written.ok()) {
        // The writer's reason is for the log only; the user gets the message alone.
        qWarning("Spreadsheet not written: %s", qUtf8Printable(written.error));
        Unit10::showMessage(QStringLiteral("تعذر إنشاء ملف إكسل"));
    }
    else if (!opened)
        Unit10::showMessage(QStringLiteral("تعذر فتح ملف إكسل") + QLatin1Char('\n')
                            + Tri::isolatedPath(written.path));
    // Also false when the file was never written.
    return opened;
}
