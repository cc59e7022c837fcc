/*
 * Turns a Workbook description into an .xlsx file through libxlsxwriter. A Writer works in two
 * steps. prepare() parses the merge range and formats, then lays every cell into a map keyed by
 * (row, column); it refuses a bad description with a message before anything is written. write()
 * creates the workbook, writes the merge, the cells and the column settings, and closes it.
 * write() must follow a successful prepare(), and formatFor() is only called between workbook_new
 * and workbook_close, because its formats belong to the open workbook.
 */
#include "Spreadsheet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QPair>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <algorithm>

namespace Spreadsheet {
namespace {

// Limits of an xlsx sheet; parsed cells, ranges and column lengths outside them are refused.
constexpr int kRows = 1048576;        // rows of a sheet
constexpr int kCols = 16384;          // columns of a sheet (A .. XFD)
constexpr int kMaxCellChars = 32767;  // characters a cell can hold
// Widths are measured against this size, so a cell in 22-point type counts twice its characters.
constexpr double kDefaultFont = 11.0; // the workbook's default font size
constexpr double kMaxWidth = 255.0;   // widest column

// A rectangle of cells, 0-based and inclusive.
struct Area {
    int row1 = 0, col1 = 0, row2 = 0, col2 = 0;
    // Set by parseArea for ranges such as "a:j". Such an area spans every row, and its format is
    // also applied to the columns themselves.
    bool wholeColumns = false;
    bool contains(int r, int c) const { return r >= row1 && r <= row2 && c >= col1 && c <= col2; }
};

// Base 26 without a zero digit, A = 1: "AB" gives 1*26 + 2 = 28, returned 0-based as 27; "XFD"
// gives 16384, so 16383, the last column. Expects letters only, as the callers' patterns ensure.
int columnIndex(const QString &letters)
{
    int col = 0;
    for (QChar ch : letters)
        col = col * 26 + (ch.toUpper().unicode() - 'A' + 1);
    return col - 1;
}

// Inverse of columnIndex plus the 1-based row. For row 0, column 27 the loop starts at c = 28 and
// prepends 'B' ((28-1)%26 = 1), then at c = 1 prepends 'A', giving "AB1". Used for error messages.
QString cellName(int row, int col)
{
    QString letters;
    for (int c = col + 1; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar('A' + (c - 1) % 26));
    return letters + QString::number(row + 1);
}

bool parseCell(const QString &text, int &row, int &col)
{
    // Caps input at three letters and seven digits. "ZZZ" (index 18277), row 0 and rows past
    // 1048576 still match here and fail the range check below.
    static const QRegularExpression re(QStringLiteral("^([A-Za-z]{1,3})([0-9]{1,7})$"));
    const auto m = re.match(text.trimmed());
    if (!m.hasMatch())
        return false;
    col = columnIndex(m.captured(1));
    row = m.captured(2).toInt() - 1;
    return col < kCols && row >= 0 && row < kRows;
}

bool parseColumn(const QString &text, int &col)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z]{1,3}$"));
    const QString t = text.trimmed();
    if (!re.match(t).hasMatch())
        return false;
    col = columnIndex(t);
    return col < kCols;
}

// "b3", "a1:h1" or "a:j".
bool parseArea(const QString &text, Area &area)
{
    // A single cell sets both corners. Two parts are tried first as whole columns, then as two
    // cells, so a mixed "a:b3" fails both.
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() == 1)
        return parseCell(parts[0], area.row1, area.col1) && parseCell(parts[0], area.row2, area.col2);
    if (parts.size() != 2)
        return false;
    if (parseColumn(parts[0], area.col1) && parseColumn(parts[1], area.col2)) {
        area.row1 = 0;
        area.row2 = kRows - 1;
        area.wholeColumns = true;
    } else if (!parseCell(parts[0], area.row1, area.col1) || !parseCell(parts[1], area.row2, area.col2)) {
        return false;
    }
    // Corners typed in either order are normalised: "h1:a1" becomes A1:H1.
    if (area.row1 > area.row2)
        std::swap(area.row1, area.row2);
    if (area.col1 > area.col2)
        std::swap(area.col1, area.col2);
    return true;
}

constexpr int kExactDigits = 15;      // significant digits a number cell keeps exactly

// A plain decimal number: digits, optionally a "." and more digits, leading zeros allowed,
// nothing else (no sign, no blank, no exponent). It becomes a number cell when the cell holds
// its value exactly as written: at most 15 digits once the leading zeros and the trailing
// zeros of the fraction are left out ("021.05263" is 21.05263, "002" is 2, "000.00000" is 0).
// Longer numbers stay text so that no digit is lost.
bool isExactNumber(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("^([0-9]+)(?:\\.([0-9]+))?$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return false;
    QString fraction = m.captured(2);
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    // Example: "1234567890.1234567" keeps 17 significant digits and stays text.
    QString digits = m.captured(1) + fraction;
    while (digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    return digits.size() <= kExactDigits;
}

// Width of a text in characters: combining marks take no room, a surrogate pair is one.
int displayLength(const QString &text)
{
    int n = 0;
    // Counts UTF-16 units, skipping the low half of each surrogate pair and every non-spacing,
    // enclosing or format character, so a letter carrying two vowel marks counts as one.
    for (int i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch.isLowSurrogate())
            continue;
        const auto cat = ch.category();
        if (cat == QChar::Mark_NonSpacing || cat == QChar::Mark_Enclosing || cat == QChar::Other_Format)
            continue;
        ++n;
    }
    return n;
}

// The combined look of a cell after every format covering it is applied; equal styles share one
// lxw_format.
struct Style {
    double size = 0;   // 0: default
    bool right = false;
};

struct Cell {
    QString text;
    // Set only for the title, which stays text even when it reads as a number.
    bool forceText = false;
};

struct ParsedFormat {
    Area area;
    Format format;
};

class Writer {
public:
    // Holds a reference, so the Workbook must outlive the Writer.
    explicit Writer(const Workbook &book) : book_(book) {}

    QString prepare()
    {
        // A merge of whole columns is refused; a single-cell range is accepted but merges nothing.
        if (!book_.mergeRange.isEmpty()) {
            if (!parseArea(book_.mergeRange, merge_) || merge_.wholeColumns)
                return QStringLiteral("invalid merge range \"%1\"").arg(book_.mergeRange);
            hasMerge_ = merge_.row1 != merge_.row2 || merge_.col1 != merge_.col2;
        }
        for (const Format &f : book_.formats) {
            ParsedFormat p{Area(), f};
            if (!parseArea(f.range, p.area))
                return QStringLiteral("invalid range \"%1\"").arg(f.range);
            // Sizes 0 (default) to 409 are accepted; any other size refuses the whole workbook.
            if (f.fontSize < 0 || f.fontSize > 409)
                return QStringLiteral("invalid font size %1").arg(f.fontSize);
            formats_.append(p);
        }
        // The title is placed first, so a column starting at A1 overwrites it. Likewise a later
        // column overwrites an earlier one's cells, and an empty line removes whatever was placed
        // there.
        if (!book_.title.isEmpty())
            cells_[{0, 0}] = Cell{book_.title, true};
        for (const Column &column : book_.columns) {
            int row = 0, col = 0;
            if (!parseCell(column.startCell, row, col))
                return QStringLiteral("invalid start cell \"%1\"").arg(column.startCell);
            // Checked in 64 bits. A column starting at a1048576 with 2 cells reaches 1048577 and
            // is refused.
            if (qint64(row) + column.cells.size() > kRows)
                return QStringLiteral("column from %1 goes past the last row").arg(column.startCell);
            for (const QString &text : column.cells) {
                if (text.isEmpty())
                    cells_.remove({row, col});
                else
                    cells_[{row, col}] = Cell{text, false};
                ++row;
            }
        }
        for (auto it = cells_.cbegin(); it != cells_.cend(); ++it) {
            // Counted in code points, so a surrogate pair is one character against the 32767
            // limit.
            if (it.value().text.toUcs4().size() > kMaxCellChars)
                return QStringLiteral("cell %1 holds more than %2 characters")
                    .arg(cellName(it.key().first, it.key().second)).arg(kMaxCellChars);
        }
        return QString();
    }

    QString write(const QString &path)
    {
        const QByteArray name = QFile::encodeName(path);
        // encodeName gives the path in the file system's encoding. workbook_new returns null when
        // it cannot set up the workbook.
        lxw_workbook *wb = workbook_new(name.constData());
        if (!wb)
            return QStringLiteral("cannot create the workbook");
        wb_ = wb;
        lxw_worksheet *ws = workbook_add_worksheet(wb, nullptr);
        if (!ws) {
            lxw_workbook_free(wb);
            return QStringLiteral("cannot create the worksheet");
        }
        worksheet_right_to_left(ws);

        QString error;
        // Only the first failure is kept; later calls still run but cannot replace it.
        auto check = [&error](lxw_error e, const QString &where) {
            if (e != LXW_NO_ERROR && error.isEmpty())
                error = where + QStringLiteral(": ") + QString::fromUtf8(lxw_strerror(e));
        };

        // The merge is written first, with an empty text and the style of its top-left cell. The
        // cell loop below then writes the merged cells' own text, such as the title.
        if (hasMerge_)
            check(worksheet_merge_range(ws, merge_.row1, merge_.col1, merge_.row2, merge_.col2, "",
                                        formatFor(styleAt(merge_.row1, merge_.col1))),
                  book_.mergeRange);

        QHash<int, double> widths;   // column -> widest text, in characters of the default font
        for (auto it = cells_.cbegin(); it != cells_.cend(); ++it) {
            const int row = it.key().first, col = it.key().second;
            const Cell &cell = it.value();
            const Style style = styleAt(row, col);
            lxw_format *fmt = formatFor(style);
            // Exactly representable decimal text becomes a number cell. Everything else goes
            // through write_string, so "=1+1" is never a formula.
            if (!cell.forceText && isExactNumber(cell.text)) {
                check(worksheet_write_number(ws, row, col, cell.text.toDouble(), fmt), cellName(row, col));
            } else {
                const QByteArray utf8 = cell.text.toUtf8();
                check(worksheet_write_string(ws, row, col, utf8.constData(), fmt), cellName(row, col));
            }
            // Merged cells are left out of fitting. Example: 10 characters at 22 points give 10 *
            // 22 / 11 + 1 = 21 characters of width; the widest cell of the column wins.
            if (book_.fitColumns && !(hasMerge_ && merge_.contains(row, col))) {
                const double size = style.size > 0 ? style.size : kDefaultFont;
                const double w = displayLength(cell.text) * size / kDefaultFont + 1.0;
                widths[col] = std::max(widths.value(col, 0.0), w);
            }
        }

        // Column settings: the format of whole-column ranges (so that empty cells take it too)
        // and the fitted widths.
        QMap<int, lxw_format *> columnFormats;
        // Each whole-column format gives its columns the combined style of every whole-column
        // format covering them, so empty cells there share that look.
        for (const ParsedFormat &p : formats_) {
            if (!p.area.wholeColumns)
                continue;
            for (int col = p.area.col1; col <= p.area.col2; ++col)
                columnFormats[col] = formatFor(columnStyle(col));
        }
        QMap<int, double> columnWidths;
        for (auto it = widths.cbegin(); it != widths.cend(); ++it)
            columnWidths[it.key()] = std::min(it.value(), kMaxWidth);
        // The union of both maps, sorted and without duplicates. A column with only a format keeps
        // the default width, and one with only a width gets no format.
        QList<int> columns = columnFormats.keys() + columnWidths.keys();
        std::sort(columns.begin(), columns.end());
        columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
        for (int col : columns) {
            check(worksheet_set_column(ws, col, col, columnWidths.value(col, LXW_DEF_COL_WIDTH),
                                       columnFormats.value(col, nullptr)),
                  QStringLiteral("column %1").arg(col + 1));
        }

        // Makes A1 the selected cell.
        worksheet_set_selection(ws, 0, 0, 0, 0);

        const lxw_error closed = workbook_close(wb);   // frees the workbook in any case
        wb_ = nullptr;
        check(closed, QStringLiteral("writing %1").arg(QDir::toNativeSeparators(path)));
        // On any failure the file is deleted, so no partial workbook is left.
        if (!error.isEmpty())
            QFile::remove(path);
        return error;
    }

private:
    Style styleAt(int row, int col) const
    {
        Style s;
        for (const ParsedFormat &p : formats_) {
            if (!p.area.contains(row, col))
                continue;
            if (p.format.fontSize > 0)
                s.size = p.format.fontSize;
            s.right = s.right || p.format.alignRight;
        }
        return s;
    }

    Style columnStyle(int col) const
    {
        Style s;
        for (const ParsedFormat &p : formats_) {
            if (!p.area.wholeColumns || col < p.area.col1 || col > p.area.col2)
                continue;
            if (p.format.fontSize > 0)
                s.size = p.format.fontSize;
            s.right = s.right || p.format.alignRight;
        }
        return s;
    }

    lxw_format *formatFor(const Style &s)
    {
        // The default style needs no format; null leaves the cell in the workbook's default.
        if (s.size <= 0 && !s.right)
            return nullptr;
        // One format per distinct (size, alignment) pair, created on first use and owned by the
        // workbook, which frees it on close.
        const QPair<int, bool> key(int(s.size), s.right);
        if (lxw_format *f = formatCache_.value(key))
            return f;
        lxw_format *f = workbook_add_format(wb_);
        if (s.size > 0)
            format_set_font_size(f, s.size);
        if (s.right)
            format_set_align(f, LXW_ALIGN_RIGHT);
        formatCache_.insert(key, f);
        return f;
    }

    const Workbook &book_;
    Area merge_;
    bool hasMerge_ = false;
    QList<ParsedFormat> formats_;
    QMap<QPair<int, int>, Cell> cells_;
    // Non-null only inside write(), where formatFor needs it.
    lxw_workbook *wb_ = nullptr;
    QHash<QPair<int, bool>, lxw_format *> formatCache_;
};

} // namespace

QString writeFile(const Workbook &book, const QString &path)
{
    Writer writer(book);
    const QString error = writer.prepare();
    if (!error.isEmpty())
        return error;
    return writer.write(path);
}

Result writeTemporary(const Workbook &book)
{
    Result result;
    Writer writer(book);
    result.error = writer.prepare();   // a bad description is refused before any folder is made
    if (!result.ok())
        return result;
    // QTemporaryDir replaces the X's to make a unique name. The folder is removed when dir is
    // destroyed unless auto-removal is switched off, which happens only after a successful write.
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/zilmora-xlsx-XXXXXX"));
    if (!dir.isValid()) {
        result.error = QStringLiteral("cannot create a folder in %1: %2")
                           .arg(QDir::toNativeSeparators(QDir::tempPath()), dir.errorString());
        return result;
    }
    const QString path = dir.filePath(QStringLiteral("Zilmora.xlsx"));
    result.error = writer.write(path);
    if (result.ok()) {
        dir.setAutoRemove(false);
        result.path = path;
    }
    return result;
}

} // namespace Spreadsheet
