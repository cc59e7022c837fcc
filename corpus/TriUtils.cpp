/*
 * Helpers behind the windows' list boxes, tables and save commands, working on QStringList items
 * and StringGridData cells rather than on widgets. Saved-item folders are read through listing,
 * which both files (names) and files_try2 (content comparison) walk; check_ism chains the name
 * tests into one verdict. Typed answers and cell values go through wholeNumber, which feeds row
 * and column lookups, the percentage column, the totals and the column statistics. Row 0 of every
 * grid is the heading, so loops start at row 1 and a returned row of 0 means no row.
 */
#include "TriUtils.h"

#include "Corpus.h"
#include "TextFile.h"
#include "TriCodes.h"
#include "TriLetters.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <optional>

namespace Tri {

namespace {

// files cuts this many characters off each file name to get the saved name: "page.qaima" gives
// "page".
constexpr int kExtensionLength = 6;   // ".qaima", ".saf7a", ...

// The files of a saved-item folder, in the order the file system returns them.
QStringList listing(const QString &dir, const QString &mask)
{
    // A trailing separator is dropped before the folder test, so "docs/" and "docs" list the same
    // folder.
    QString folder = dir;
    if (folder.endsWith(u'\\') || folder.endsWith(u'/'))
        folder.chop(1);
    QStringList paths;
    // An empty path, or one that is not an existing folder, yields an empty list.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return paths;
    // The extension is matched as written: "x.QAIMA" is not the file of the name "x".
    QDirIterator it(folder, QStringList{mask}, QDir::Files | QDir::Hidden | QDir::System | QDir::CaseSensitive);
    // Hidden and system files are included, and the walk does not go into subfolders because no
    // Subdirectories flag is passed.
    while (it.hasNext()) {
        it.next();
        // Entries that are folders are skipped even when their name matches the mask.
        if (it.fileInfo().isDir())
            continue;
        paths.append(it.filePath());
    }
    return paths;
}

// Reverses the data rows (1 .. rowCount() - 1) of the columns first..last.
void reverseRows(StringGridData &grid, int first, int last, int skip = -1)
{
    // Rows are swapped pairwise from both ends inward: with rowCount() 5, rows 1 and 4 swap, then
    // rows 2 and 3, and the loop stops when top meets bottom. A grid with one data row or none is
    // left unchanged.
    int top = 1;
    int bottom = grid.rowCount() - 1;
    while (top < bottom) {
        for (int c = first; c <= last; ++c) {
            // The skip column keeps its cells in place, so that column's order is kept while the
            // other columns reverse.
            if (c == skip)
                continue;
            const QString t = grid.cell(c, top);
            grid.setCell(c, top, grid.cell(c, bottom));
            grid.setCell(c, bottom, t);
        }
        ++top;
        --bottom;
    }
}

} // namespace

std::optional<qint64> wholeNumber(QStringView text)
{
    // Table cells hold plain digits: up to 18 of them are read here directly (they cannot
    // overflow); anything else goes through the full conversion.
    if (!text.isEmpty() && text.size() <= 18) {
        // The fast path takes only unsigned ASCII digits; 18 nines is below the 64-bit limit, so v
        // cannot overflow.
        qint64 v = 0;
        bool digits = true;
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            if (u < u'0' || u > u'9') {
                digits = false;
                break;
            }
            v = v * 10 + (u - u'0');
        }
        if (digits)
            return v;
    }
    // A sign, surrounding blanks or more than 18 characters reach this path; toLongLong sets ok to
    // false on overflow or any other character.
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

// ---------------------------------------------------------------------------------------
// Text and list tests

bool if_inclu(const QString &text, const QStringList &items)
{
    return items.contains(text, Qt::CaseSensitive);
}

QString leftToRight(const QString &text)
{
    // U+2066 is the left-to-right isolate and U+2069 the pop directional isolate, so the enclosed
    // text keeps its own direction inside right-to-left text.
    return QChar(0x2066) + text + QChar(0x2069);
}

QString isolatedPath(const QString &path)
{
    return leftToRight(QDir::toNativeSeparators(path));
}

QString ikmal_jomla(const QString &text, int n)
{
    // Only pads: a text of n characters or more is returned whole, never cut.
    if (text.size() >= n)
        return text;
    return text + QString(n - text.size(), u' ');
}

bool yamin_yasar_espase(const QString &text)
{
    return !text.isEmpty() && (text.front() == u' ' || text.back() == u' ');
}

// ---------------------------------------------------------------------------------------
// Save names

bool ism_salim(const QString &name)
{
    if (name.isEmpty())
        return false;
    // A name made only of dots, such as "." or "..", is refused because it names the folder itself
    // or its parent.
    bool onlyDots = true;
    for (const QChar c : name) {
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            return false;
        if (c != u'.')
            onlyDots = false;
    }
    return !onlyDots;
}

SaveName check_ism(const QString &name, const QStringList &savedNames)
{
    // The order decides which verdict a bad name gets: " x/" is EdgeBlank rather than Unsafe, and
    // an empty name is Cancelled before any other test.
    if (name.isEmpty())
        return SaveName::Cancelled;
    if (yamin_yasar_espase(name))
        return SaveName::EdgeBlank;
    if (!ism_salim(name))
        return SaveName::Unsafe;
    if (if_inclu(name, savedNames))
        return SaveName::Exists;
    return SaveName::Ok;
}

// ---------------------------------------------------------------------------------------
// Saved files

void files(const QString &dir, const QString &mask, QStringList &items, const FileStep &step)
{
    for (const QString &path : listing(dir, mask)) {
        const QString file = QFileInfo(path).fileName();
        // A file name shorter than six characters gives an empty name instead of a negative
        // length.
        const QString name = file.left(std::max<int>(0, file.size() - kExtensionLength));
        // A file named by the extension alone (".qaima") or by dots has no name that could
        // open or delete it: it is not listed.
        if (!ism_salim(name))
            continue;
        items.append(name);
        // step runs only for listed names; skipped entries do not call it.
        if (step)
            step();
    }
}

bool files_try(const QString &dir, const QString &mask, const QString &text, const FileStep &step,
               qint64 maxBytes)
{
    // The text is split into lines first so that the comparison in files_try2 does not depend on
    // line endings.
    return files_try2(dir, mask, TextFile::splitLines(text), step, maxBytes);
}

bool files_try2(const QString &dir, const QString &mask, const QStringList &lines, const FileStep &step,
                qint64 maxBytes)
{
    for (const QString &path : listing(dir, mask)) {
        QStringList saved;
        // A file that cannot be read, or is over maxBytes, counts as different content.
        const bool same = TextFile::readLines(path, saved, nullptr, maxBytes) && saved == lines;
        // step runs for every compared file, the matching one included, before the early return.
        if (step)
            step();
        if (same)
            return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------
// List-box reordering

int alkhat(const QStringList &items)
{
    for (int i = 0; i < items.size(); ++i)
        if (items[i].startsWith(QLatin1String("---")))
            return i;
    return -1;
}

int alkhat_2(const QStringList &items)
{
    // The leading blank keeps the two markers apart: alkhat never matches " ---", and alkhat_2
    // never matches "---".
    for (int i = 0; i < items.size(); ++i)
        if (items[i].startsWith(QLatin1String(" ---")))
            return i;
    return -1;
}

void trilistbox(QStringList &items)
{
    const int open = alkhat(items);
    const int close = alkhat_2(items);
    // Example: [a, ---, x, y, z, " ---", b] gives open 1 and close 5, so x, y, z become z, y, x; a
    // and b stay put.
    if (open < 0 || close < 0 || close <= open)
        return;
    std::reverse(items.begin() + open + 1, items.begin() + close);
}

void trilistbox_2(int n, QStringList &items)
{
    // n is the last index kept: n = 2 on five items keeps items 0..2 and reverses them to 2, 1, 0;
    // a negative n empties the list and n past the end keeps all items.
    const int keep = std::clamp(n + 1, 0, int(items.size()));
    items.erase(items.begin() + keep, items.end());
    std::reverse(items.begin(), items.end());
}

QString ta9deem(int m, const QString &line)
{
    // Example with m = 2: " ب = 12" gives " 12 = ب". right(m) returns the whole line when m is
    // larger, and mid(1, 1) is empty for a line shorter than two characters.
    return QStringLiteral(" ") + line.right(m) + QStringLiteral(" = ") + line.mid(1, 1);
}

void istibdallistbox(int n, int m, QStringList &items)
{
    // Same cut as trilistbox_2: n is the last index kept.
    const int keep = std::clamp(n + 1, 0, int(items.size()));
    items.erase(items.begin() + keep, items.end());
    for (QString &item : items)
        item = ta9deem(m, item);
}

// ---------------------------------------------------------------------------------------
// Grid rows

int ba7t_satr(const StringGridData &grid, const QString &answer, QString &message)
{
    message.clear();
    if (grid.rowCount() <= 2 || answer.isEmpty())
        return 0;
    const std::optional<qint64> n = wholeNumber(answer);
    // With rowCount() 5 the accepted numbers are 1..4; "0", "5" or "2a" give kNoSuchRow.
    if (!n || *n < 1 || *n > grid.rowCount() - 1) {
        message = kNoSuchRow;
        return 0;
    }
    return int(*n);
}

void retri_aya(StringGridData &grid)
{
    reverseRows(grid, 0, 8, 1);
}

void retri_aya0(StringGridData &grid)
{
    reverseRows(grid, 1, 8);
}

void retri_soura(StringGridData &grid)
{
    reverseRows(grid, 1, 8);
}

int harf_bidaya_nihaya(const QString &selectedItem, const StringGridData &grid, bool begins,
                       QString &message)
{
    message.clear();
    if (selectedItem.isEmpty())
        return 0;
    // Only the last character of the selected line is used as the letter.
    const QChar letter = selectedItem.back();
    // Data rows are scanned top to bottom, so the first matching row wins.
    for (int r = 1; r < grid.rowCount(); ++r) {
        const QString item = grid.cell(2, r);
        const bool hit = begins ? item.startsWith(letter)
                                : (!item.isEmpty() && harf_anihaya(item) == letter);
        if (hit)
            return r;
    }
    // Phrase or word wording is chosen from row 1's column-2 cell alone: a blank inside it means
    // phrases.
    const bool phrases = grid.cell(2, 1).contains(u' ');
    if (begins)
        message = phrases ? QStringLiteral(" لا يوجد عبارة تبدأ بـ : ")
                          : QStringLiteral(" لا يوجد كلمة تبدأ بـ : ");
    else
        message = phrases ? QStringLiteral(" لا يوجد عبارة تنتهي بـ : ")
                          : QStringLiteral(" لا يوجد كلمة تنتهي بـ : ");
    message += letter;
    return 0;
}

// ---------------------------------------------------------------------------------------
// Column totals and percentages

QString nisba(qint64 numerator, qint64 denominator)
{
    if (denominator == 0)
        return QStringLiteral("000.00000");
    const double value = double(numerator) / double(denominator);
    // The magnitude is formatted and the sign added back, so the zero padding sits between the
    // sign and the digits.
    const QString digits = QString::number(std::fabs(value), 'f', 5);
    // Every row of a table gets one: the sign and the zeros before the point are put in
    // place in one go.
    const qsizetype point = digits.indexOf(u'.');
    // Examples: 0.5 gives "0.50000", point 1, two zeros, "000.50000"; 123.4 has point 3 and is
    // returned as is; -2.5 becomes "-002.50000".
    const qsizetype zeros = point < 3 ? 3 - point : 0;
    // A negative value that rounds to "0.00000" gets no sign, so it prints "000.00000" rather than
    // "-000.00000".
    const bool sign = value < 0 && digits != QLatin1String("0.00000");
    if (zeros == 0 && !sign)
        return digits;
    // The buffer has the exact final size; sign adds 0 or 1 character.
    QString out(sign + zeros + digits.size(), Qt::Uninitialized);
    QChar *at = out.data();
    if (sign)
        *at++ = u'-';
    for (qsizetype i = 0; i < zeros; ++i)
        *at++ = u'0';
    std::copy(digits.cbegin(), digits.cend(), at);
    return out;
}

void nisba_3amoud(StringGridData &grid, const PercentOptions &p, const Corpus &c)
{
    const int kind = p.kind;
    const QString zero = nisba(0, 0);
    for (int r = 1; r < grid.rowCount(); ++r) {
        if (kind < 1 || kind > 3) {
            grid.setCell(7, r, zero);
            continue;
        }
        std::optional<qint64> letters;
        // Letters are needed only as the denominator of kinds 1 and 3.
        if (kind != 2) {
            if (p.codeMode) {
                QString text;
                if (p.verseMode) {
                    text = grid.cell(4, r);
                } else if (const auto k = wholeNumber(grid.cell(1, r))) {
                    const QStringList &souar = c.souar;
                    // Only numbers 1 .. size() - 1 select a surah text; any other number leaves
                    // text empty.
                    if (*k >= 1 && *k < souar.size())
                        text = souar[int(*k)];
                }
                letters = nb_harf(text);
            } else {
                letters = wholeNumber(grid.cell(6, r));
            }
        }
        const std::optional<qint64> words = wholeNumber(grid.cell(5, r));
        std::optional<qint64> num, den;
        switch (kind) {
        case 1: num = wholeNumber(grid.cell(8, r)); den = letters; break;
        case 2: num = wholeNumber(grid.cell(8, r)); den = words; break;
        default: num = words; den = letters; break;
        }
        // Example, kind 3: words 10 and letters 40 give nisba(1000, 40) = "025.00000". A missing
        // numerator or denominator gives the zero text.
        grid.setCell(7, r, (num && den) ? nisba(*num * 100, *den) : zero);
    }
}

QString jam3_3amoud(StringGridData &grid, int col, const PercentOptions &p, const Corpus &c)
{
    qint64 total = 0;
    for (int r = 1; r < grid.rowCount(); ++r)
        total = addSaturated(total, numberall64(grid.cell(col, r)));
    // Only totalling column 5 changes the grid, by rewriting column 7 after the sum is taken.
    if (col == 5)
        nisba_3amoud(grid, p, c);
    return QString::number(total);
}

QString _jam3_3amoud(const StringGridData &grid, int col)
{
    qint64 total = 0;
    for (int r = 1; r < grid.rowCount(); ++r)
        total = addSaturated(total, wholeNumber(grid.cell(col, r)).value_or(0));
    return QString::number(total);
}

// ---------------------------------------------------------------------------------------
// Column statistics

int ihsa_3amoud(const StringGridData &grid, int lowest, int offset, const QString &answer,
                QString &message, const std::function<bool(int)> &isHidden)
{
    message.clear();
    if (answer.isEmpty())
        return -1;
    // Example with offset 1 and lowest 2: "3" gives column 2; "2" gives 1, below lowest, so
    // kColumnNotValid; a number past the last column gives kNoSuchColumn.
    const std::optional<qint64> n = wholeNumber(answer);
    if (!n) {
        message = kNoSuchColumn;
        return -1;
    }
    const qint64 c = *n - offset;
    if (c < lowest) {
        message = kColumnNotValid;
        return -1;
    }
    // isHidden is optional and is called only for a column inside the grid.
    if (c >= grid.colCount() || (isHidden && isHidden(int(c)))) {
        message = kNoSuchColumn;
        return -1;
    }
    return int(c);
}

QString modd(const StringGridData &source, int col, StringGridData &target)
{
    // Collect first: the target may be the source itself.
    QStringList values;
    QVector<int> counts;
    // index maps each distinct value to its slot in values and counts, which stay parallel and in
    // order of first appearance.
    QHash<QString, int> index;
    for (int r = 1; r < source.rowCount(); ++r) {
        const QString v = source.cell(col, r);
        if (v.isEmpty())
            continue;
        const auto it = index.constFind(v);
        if (it != index.constEnd()) {
            ++counts[*it];
        } else {
            index.insert(v, int(values.size()));
            values.append(v);
            counts.append(1);
        }
    }
    // The heading is read before anything is written, since target may share its cells with
    // source.
    const QString heading = source.cell(col, 0);

    auto factors = [](const QString &text) {
        const std::optional<qint64> v = wholeNumber(text);
        return v ? tahleel(*v) : QString();
    };
    // Example: column cells 7, 5, 7, "", 5, 7 give rows (1, 7, 3) and (2, 5, 2), and a row count
    // of 3.
    for (int k = 0; k < values.size(); ++k) {
        const int row = k + 1;
        target.setCell(0, row, QString::number(row));
        target.setCell(1, row, values[k]);
        target.setCell(2, row, QString::number(counts[k]));
        target.setCell(3, row, factors(values[k]));
        target.setCell(4, row, tahleel(counts[k]));
    }
    // With no values, row 1 is cleared and two rows are kept, leaving one empty data row.
    if (values.isEmpty()) {
        for (int c = 0; c <= 4; ++c)
            target.setCell(c, 1, QString());
        target.setRowCount(2);
    } else {
        target.setRowCount(int(values.size()) + 1);
    }
    target.setCell(1, 0, heading);
    return QStringLiteral("تكرار ") + heading + QStringLiteral("   عدد الأسطر ")
        + QString::number(values.size());
}

} // namespace Tri
