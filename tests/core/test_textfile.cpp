#include "TextFile.h"

#include "FileSizeLimit.h"
#include "FolderTree.h"
#include "TempHome.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <functional>

TEST(TextFile, DecodesByMarkUtf8AndWindows1256)
{
    bool bom = false;
    EXPECT_EQ(TextFile::decode(QByteArray("\xEF\xBB\xBF" "abc"), &bom), QStringLiteral("abc"));
    EXPECT_TRUE(bom);
    EXPECT_EQ(TextFile::decode(QByteArray("\xD8\xA7"), &bom), QStringLiteral("ا"));
    EXPECT_FALSE(bom);
    // Windows-1256: alif, beh, teh marbuta, fatha.
    EXPECT_EQ(TextFile::decode(QByteArray("\xC7\xC8\xC9\xF3")), QStringLiteral("ابة\u064E"));
}

TEST(TextFile, SplitsEveryLineBreakKind)
{
    EXPECT_EQ(TextFile::splitLines("a\r\nb\rc\nd"), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(TextFile::splitLines("a\r\n\r\n"), (QStringList{"a", ""}));
    EXPECT_TRUE(TextFile::splitLines("").isEmpty());
}

TEST(TextFile, WritesCrLfAtomicallyAndReadsBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("x.txt");
    ASSERT_TRUE(TextFile::writeLines(path, {"1", "ب"}));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("1\r\n\xD8\xA8\r\n"));
    QStringList lines;
    ASSERT_TRUE(TextFile::readLines(path, lines));
    EXPECT_EQ(lines, (QStringList{"1", "ب"}));
    // A folder that does not exist cannot be written and nothing is left behind.
    EXPECT_FALSE(TextFile::writeLines(dir.filePath("no/such/x.txt"), {"1"}));
}

namespace {

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

} // namespace

TEST(TextFile, AFailedWriteKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("x.txt");
    ASSERT_TRUE(TextFile::writeLines(path, {"old", "file"}));
    const QByteArray before = contents(path);
    {
        FileSizeLimit full(8);   // room for 8 bytes only
        ASSERT_TRUE(full.ok());
        EXPECT_FALSE(TextFile::writeLines(path, {"a longer text than the disk can take"}));
        EXPECT_FALSE(TextFile::writeText(path, QString(40000, QLatin1Char('x'))));
    }
    EXPECT_EQ(contents(path), before);
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"x.txt"});
}

TEST(TextFile, WritingToAFullDeviceFails)
{
    // A plain QFile on /dev/full accepts a buffered write; only the flush fails.
    QFile full("/dev/full");
    if (!full.open(QIODevice::WriteOnly))
        GTEST_SKIP() << "no /dev/full";
    EXPECT_FALSE(TextFile::writeAll(full, QByteArray("some bytes\r\n")));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(TextFile::writeAll(buffer, QByteArray("some bytes\r\n")));
    EXPECT_EQ(buffer.data(), QByteArray("some bytes\r\n"));
}

TEST(TextFile, ReadsOnlyRegularFilesWithinTheCap)
{
    QTemporaryDir dir;
    const QString plain = dir.filePath("plain.txt");
    ASSERT_TRUE(TextFile::writeLines(plain, {"1", "2"}));
    QStringList lines;

    // A link to a regular file is read through.
    const QString link = dir.filePath("link.txt");
    ASSERT_TRUE(QFile::link(plain, link));
    ASSERT_TRUE(TextFile::readLines(link, lines, nullptr, 64));
    EXPECT_EQ(lines, (QStringList{"1", "2"}));

    // Exactly the cap is read; one byte more is refused without reading it.
    lines = {"untouched"};
    EXPECT_TRUE(TextFile::readLines(plain, lines, nullptr, 6));
    EXPECT_FALSE(TextFile::readLines(plain, lines, nullptr, 5));

    // A pipe (opening it for reading would wait for a writer forever), a device that never
    // ends, a folder and a link to a device are refused.
    const QString fifo = dir.filePath("fifo.txt");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = dir.filePath("zero.txt");
    ASSERT_TRUE(QFile::link("/dev/zero", zero));
    for (const QString &path : {fifo, zero, dir.path(), QString("/dev/zero"), dir.filePath("missing")}) {
        EXPECT_FALSE(TextFile::readLines(path, lines, nullptr, 64)) << path.toStdString();
        EXPECT_EQ(lines, (QStringList{"1", "2"})) << "left as it was";
    }
}

TEST(TextFile, WritesReplaceOnlyRegularFiles)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("fifo.txt");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_FALSE(TextFile::writeLines(fifo, {"1"}));
    EXPECT_TRUE(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());

    // Through a link to a regular file the file itself is written.
    const QString plain = dir.filePath("plain.txt");
    ASSERT_TRUE(TextFile::writeLines(plain, {"1"}));
    const QString link = dir.filePath("link.txt");
    ASSERT_TRUE(QFile::link(plain, link));
    ASSERT_TRUE(TextFile::writeLines(link, {"2"}));
    EXPECT_EQ(contents(plain), QByteArray("2\r\n"));
}

namespace {

// A home of its own with a data folder in it and a folder outside it that links may lead to.
class DataFolderLinks : public TempHomeTest
{
protected:
    void SetUp() override
    {
        TempHomeTest::SetUp();
        data = home.filePath("ririr_i2.5");
        outside = home.filePath("elsewhere");
        ASSERT_TRUE(QDir().mkpath(data));
        ASSERT_TRUE(QDir().mkpath(outside));
    }
    static void put(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QString data, outside;
};

} // namespace

TEST_F(DataFolderLinks, NoWriteInTheDataFolderGoesThroughAFileThatIsALink)
{
    struct Case {
        const char *what;
        QString link;    // made in the data folder
        QString target;  // what it leads to
    };
    put(outside + "/kept.txt", "outside\r\n");
    put(data + "/inner.txt", "inner\r\n");
    ASSERT_TRUE(QDir().mkpath(data + "/ayate"));
    const Case cases[] = {
        {"a file out of the folder", data + "/x.txt", outside + "/kept.txt"},
        {"a file yet to be made out of it", data + "/x.txt", outside + "/new.txt"},
        {"a file inside the folder", data + "/x.txt", data + "/inner.txt"},
        {"a file of a sub-folder", data + "/ayate/x.ayate", outside + "/kept.txt"},
    };
    using Writer = std::function<bool(const QString &)>;
    const std::pair<const char *, Writer> writers[] = {
        {"writeLines", [](const QString &p) { return TextFile::writeLines(p, {"written"}); }},
        {"writeText", [](const QString &p) { return TextFile::writeText(p, "written", true); }},
        {"writeBytes", [](const QString &p) { return TextFile::writeBytes(p, "written"); }},
        {"remove", [](const QString &p) { return TextFile::remove(p); }},
    };
    for (const Case &c : cases) {
        for (const auto &[name, write] : writers) {
            ASSERT_TRUE(QFile::link(c.target, c.link));
            const std::string before = folderTree(home.path());
            EXPECT_TRUE(TextFile::isLinkInDataFolder(c.link)) << c.what;
            EXPECT_FALSE(write(c.link)) << c.what << " " << name;
            EXPECT_EQ(folderTree(home.path()), before) << c.what << " " << name;
            ASSERT_TRUE(QFile::remove(c.link));
        }
    }
    // A plain file of the data folder is written; so is a file out of it through a link.
    EXPECT_FALSE(TextFile::isLinkInDataFolder(data + "/x.txt"));
    EXPECT_TRUE(TextFile::writeLines(data + "/x.txt", {"1"}));
    EXPECT_EQ(contents(data + "/x.txt"), QByteArray("1\r\n"));
    ASSERT_TRUE(QFile::link(outside + "/kept.txt", home.filePath("link.txt")));
    EXPECT_FALSE(TextFile::isLinkInDataFolder(home.filePath("link.txt")));
    EXPECT_TRUE(TextFile::writeLines(home.filePath("link.txt"), {"2"}));
    EXPECT_EQ(contents(outside + "/kept.txt"), QByteArray("2\r\n"));
}

TEST_F(DataFolderLinks, AFolderThatIsALinkIsWhereTheFilesAreKept)
{
    ASSERT_TRUE(QDir().mkpath(outside + "/sub"));
    ASSERT_TRUE(QFile::link(outside + "/sub", data + "/ayate"));
    const QString file = data + "/ayate/x.ayate";
    EXPECT_FALSE(TextFile::isLinkInDataFolder(file));
    EXPECT_TRUE(TextFile::writeLines(file, {"1"}));
    EXPECT_EQ(contents(outside + "/sub/x.ayate"), QByteArray("1\r\n"));
    EXPECT_TRUE(TextFile::writeBytes(file, "2"));
    EXPECT_EQ(contents(outside + "/sub/x.ayate"), QByteArray("2"));
    EXPECT_TRUE(TextFile::remove(file));
    EXPECT_FALSE(QFileInfo::exists(outside + "/sub/x.ayate"));
    EXPECT_TRUE(QFileInfo(data + "/ayate").isSymLink()) << "the folder stays where it leads";

    // A folder that leads nowhere holds nothing to write into, and nothing is made for it.
    ASSERT_TRUE(QFile::remove(data + "/ayate"));
    ASSERT_TRUE(QFile::link(outside + "/none", data + "/ayate"));
    const std::string before = folderTree(home.path());
    EXPECT_FALSE(TextFile::writeLines(file, {"1"}));
    EXPECT_EQ(folderTree(home.path()), before);
}

TEST_F(DataFolderLinks, ADeleteTakesTheFileItselfAndCountsAFileGoneAsDeleted)
{
    put(data + "/plain.txt", "plain\r\n");
    put(outside + "/kept.txt", "outside\r\n");
    ASSERT_TRUE(QFile::link(outside + "/kept.txt", home.filePath("link.txt")));
    ASSERT_TRUE(QDir().mkpath(data + "/folder"));
    const struct {
        const char *what;
        QString path;
        bool removed;
        bool goneAfter;
    } cases[] = {
        {"a file of the data folder", data + "/plain.txt", true, true},
        {"a file already gone", data + "/none.txt", true, true},
        {"a folder", data + "/folder", false, false},
        {"a link out of the data folder goes itself", home.filePath("link.txt"), true, true},
        {"no file named", QString(), false, true},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(TextFile::remove(c.path), c.removed) << c.what;
        EXPECT_EQ(!QFileInfo::exists(c.path) && !QFileInfo(c.path).isSymLink(), c.goneAfter) << c.what;
    }
    EXPECT_EQ(contents(outside + "/kept.txt"), QByteArray("outside\r\n"));
}

TEST_F(DataFolderLinks, ADataFolderThatIsALinkIsTheFolderItself)
{
    // The user may keep the folder elsewhere: the files in it are written as usual.
    ASSERT_TRUE(QDir(data).removeRecursively());
    ASSERT_TRUE(QFile::link(outside, data));
    EXPECT_TRUE(TextFile::writeLines(data + "/x.txt", {"1"}));
    EXPECT_EQ(contents(outside + "/x.txt"), QByteArray("1\r\n"));
}
