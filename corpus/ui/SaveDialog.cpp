#include "SaveDialog.h"

#include "FileDialog.h"
#include "MessageBox.h"
#include "QuestionBox.h"
#include "QueuedAnswers.h"
#include "TextFile.h"
#include "TriUtils.h"

#include <QApplication>
#include <QFileInfo>

namespace {

struct FilterItem {
    QString name;
    QString pattern;
};

// "Word|*.doc|TXT|*.txt" as its (name, pattern) pairs.
QList<FilterItem> parseFilter(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QList<FilterItem> items;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        items.append({parts[i], parts[i + 1]});
    return items;
}

// Shows the file dialog over the window the user works in, opened on the last name and
// filter; on OK sets the name given and the filter chosen (from 1).
bool showDialog(const QList<FilterItem> &items, const QString &lastName, QString &given, int &index)
{
    QStringList names;
    for (const FilterItem &item : items)
        names << item.name + QStringLiteral(" (") + item.pattern.split(QLatin1Char(';')).join(QLatin1Char(' '))
                     + QLatin1Char(')');
    FileDialog dialog(QApplication::activeWindow(), QStringLiteral("حفظ"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The dialog does not ask about replacing: the question is asked about the name with its
    // extension, which the dialog does not know.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters(names);
    if (!names.isEmpty())
        dialog.selectNameFilter(names.value(qBound(1, index, int(names.size())) - 1));
    if (!lastName.isEmpty()) {
        dialog.setDirectory(QFileInfo(lastName).absolutePath());
        dialog.selectFile(QFileInfo(lastName).fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    given = dialog.selectedFiles().constFirst();
    index = int(names.indexOf(dialog.selectedNameFilter())) + 1;
    return true;
}

QString replaceQuestion(const QString &path)
{
    return QStringLiteral("هذا الملف موجود سابقا\n") + Tri::isolatedPath(path) + QStringLiteral("\nهل تريد استبداله ؟");
}

QString failedMessage(const QString &path)
{
    return TextFile::failureMessage(QStringLiteral("تعذر حفظ الملف\n") + Tri::isolatedPath(path), path);
}

} // namespace

SaveDialog &SaveDialog::shared()
{
    static SaveDialog dialog;
    return dialog;
}

void SaveDialog::setFilter(const QString &filter)
{
    m_filter = filter;
}

QString SaveDialog::extensionOf(int index) const
{
    const QList<FilterItem> items = parseFilter(m_filter);
    if (index < 1 || index > items.size())
        return QString();
    // The first pattern of the item: "*.doc" (or "*.doc;*.rtf") gives ".doc".
    const QString pattern = items[index - 1].pattern.section(QLatin1Char(';'), 0, 0).trimmed();
    const int dot = pattern.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || pattern.mid(dot).contains(QLatin1Char('*')))
        return QString();
    return pattern.mid(dot);
}

QString SaveDialog::choose(const QString &extension)
{
    const QList<FilterItem> items = parseFilter(m_filter);
    QString given;
    int index = m_filterIndex;
    if (const auto queued = QueuedAnswers::take(QueuedAnswers::Box::Save, m_filter)) {
        given = queued->text;
        index = queued->filterIndex;
    } else if (!showDialog(items, m_fileName, given, index)) {
        return QString();
    }
    if (given.isEmpty())
        return QString();
    if (!items.isEmpty())
        m_filterIndex = qBound(1, index, int(items.size()));
    const QString completed = given + (extension.isEmpty() ? extensionOf(m_filterIndex) : extension);
    m_fileName = completed;
    // A file that will not be written over (a link of the data folder) is not asked about:
    // the write refuses it and says why.
    if (QFileInfo(completed).isFile() && !TextFile::isLinkInDataFolder(completed)
        && !questionBox()->ask(replaceQuestion(completed)))
        return QString();
    return completed;
}

SaveDialog::Result SaveDialog::saveLines(const QStringList &lines, Encoding encoding, const QString &extension)
{
    const QString path = choose(extension);
    if (path.isEmpty())
        return Result::Cancelled;
    if (!TextFile::writeLines(path, lines, encoding == Encoding::Utf8WithBom)) {
        Unit10::showMessage(failedMessage(path));
        return Result::Failed;
    }
    return Result::Saved;
}

SaveDialog::Result SaveDialog::saveLines(const QString &filter, const QStringList &lines, Encoding encoding)
{
    setFilter(filter);
    return saveLines(lines, encoding);
}

SaveDialog::Result SaveDialog::saveBytes(const QString &filter, const QByteArray &bytes, const QString &extension)
{
    setFilter(filter);
    const QString path = choose(extension);
    if (path.isEmpty())
        return Result::Cancelled;
    if (!TextFile::writeBytes(path, bytes)) {
        Unit10::showMessage(failedMessage(path));
        return Result::Failed;
    }
    return Result::Saved;
}
