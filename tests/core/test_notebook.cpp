// The notebook's files and the checks of a page name.
#include "Notebook.h"
#include "Settings.h"
#include "TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Fixture for Notebook's file functions: it extends TempHomeTest, whose `home` folder holds the
// data folder ririr_i2.5, and gives each test the page folder saf7a inside it plus helpers that
// plant and inspect raw bytes.
class NotebookFiles : public TempHomeTest
{
protected:
    void SetUp() override
    {
        // The base SetUp runs first so that `home` is ready before the page folder is made under
        // it.
        TempHomeTest::SetUp();
        // mkpath makes ririr_i2.5 and saf7a in one call; ASSERT_TRUE ends the test here if it
        // cannot.
        ASSERT_TRUE(QDir().mkpath(home.path() + QStringLiteral("/ririr_i2.5/saf7a")));
    }

    // Spelled out by hand rather than asked of Notebook, so the tests compare Notebook's paths
    // with a string they do not share with it.
    QString folder() const { return home.path() + QStringLiteral("/ririr_i2.5/saf7a"); }
    // Writes the bytes as given, with no encoding or line-end change, so a test can plant files
    // Notebook would never write; a failed ASSERT inside this void helper returns from put only,
    // and the test goes on with the failure recorded.
    void put(const QString &fileName, const QByteArray &bytes) const
    {
        QFile f(folder() + QLatin1Char('/') + fileName);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // "<missing>" stands in for a file that cannot be opened, so a missing file never compares
    // equal to an expected empty page.
    static QByteArray bytesOf(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
};

TEST_F(NotebookFiles, PathsLieInTheDataFolder)
{
    const QString data = home.path() + QStringLiteral("/ririr_i2.5");
    // Both paths build on the data folder; a page name becomes saf7a/<name>.saf7a with the name
    // kept as typed.
    EXPECT_EQ(Notebook::scratchPath(), data + QStringLiteral("/obs"));
    EXPECT_EQ(Notebook::pagePath(QStringLiteral("ملاحظة")), data + QStringLiteral("/saf7a/ملاحظة.saf7a"));
}

TEST_F(NotebookFiles, ListingStripsTheExtensionAndSorts)
{
    put(QStringLiteral("ب.saf7a"), "x");
    put(QStringLiteral("أ.saf7a"), "y");
    put(QStringLiteral("z.txt"), "z");
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("sub.saf7a")));  // a folder is no page
    // Only files ending in .saf7a count, z.txt is dropped, and names come back without the
    // extension; أ (U+0623) sorts before ب (U+0628) although it was written second.
    EXPECT_EQ(Notebook::pageNames(), (QStringList{QStringLiteral("أ"), QStringLiteral("ب")}));
}

TEST_F(NotebookFiles, PagesAreWrittenWithCrLfWithoutMarkAndReadBack)
{
    const QString path = Notebook::pagePath(QStringLiteral("p"));
    // The byte check below expects each "\n" turned into "\r\n", one more "\r\n" at the end and no
    // byte-order mark before the text.
    ASSERT_EQ(Notebook::writePage(path, QStringLiteral("سطر\nline 2")), Notebook::Write::Done);
    // "سطر" is three two-byte letters in UTF-8.
    EXPECT_EQ(bytesOf(path), QByteArray("\xd8\xb3\xd8\xb7\xd8\xb1\r\nline 2\r\n"));
    QString text;
    // Reading drops the "\r" and the final line end, giving back the text exactly as it was
    // written.
    ASSERT_EQ(Notebook::readPage(path, text), Notebook::Read::Done);
    EXPECT_EQ(text, QStringLiteral("سطر\nline 2"));

    // An empty page gets no final "\r\n": zero bytes are written, and they read back as an empty
    // string.
    ASSERT_EQ(Notebook::writePage(path, QString()), Notebook::Write::Done);
    EXPECT_EQ(bytesOf(path), QByteArray());
    ASSERT_EQ(Notebook::readPage(path, text), Notebook::Read::Done);
    EXPECT_EQ(text, QString());

    // A page written elsewhere in Windows-1256: 0xC8 is "ب".
    put(QStringLiteral("old.saf7a"), "\xc8\r\n");
    // The lone byte 0xC8 is not valid UTF-8, so readPage cannot have decoded it as UTF-8 to return
    // that letter.
    ASSERT_EQ(Notebook::readPage(Notebook::pagePath(QStringLiteral("old")), text), Notebook::Read::Done);
    EXPECT_EQ(text, QStringLiteral("ب"));

    text = QStringLiteral("unchanged");
    // A page that does not exist gives Missing and leaves the caller's string as it was.
    EXPECT_EQ(Notebook::readPage(Notebook::pagePath(QStringLiteral("none")), text), Notebook::Read::Missing);
    EXPECT_EQ(text, QStringLiteral("unchanged"));
}

TEST_F(NotebookFiles, NamesAreCheckedInOrder)
{
    // Saved with CRLF line ends, so the SameContent case shows that checkName compares lines, not
    // raw bytes, with the files in the folder passed as its last argument.
    put(QStringLiteral("قديم.saf7a"), "نص محفوظ\r\nثان\r\n");
    const QStringList saved{QStringLiteral("قديم")};
    const QString fresh = QStringLiteral("نص جديد");
    using R = Notebook::Refusal;
    // Each case trips one refusal; "a..b" passes, so two dots inside a name are not Unsafe by
    // themselves, and only the whole text of the saved page counts as SameContent, not its first
    // line.
    const struct {
        QString name;
        QString text;
        R refusal;
    } cases[] = {
        {QString(), fresh, R::Cancelled},
        {QStringLiteral(" اسم"), fresh, R::EdgeBlank},
        {QStringLiteral("اسم "), fresh, R::EdgeBlank},
        {QStringLiteral("../x"), fresh, R::Unsafe},
        {QStringLiteral("..\\x"), fresh, R::Unsafe},
        {QStringLiteral(".."), fresh, R::Unsafe},
        {QStringLiteral("a/b"), fresh, R::Unsafe},
        {QStringLiteral("قديم"), fresh, R::Exists},
        // The same lines, whatever their line ends, are the same page.
        {QStringLiteral("آخر"), QStringLiteral("نص محفوظ\nثان"), R::SameContent},
        {QStringLiteral("آخر"), QStringLiteral("نص محفوظ"), R::None},
        {QStringLiteral("a..b"), fresh, R::None},
    };
    for (const auto &c : cases) {
        // The name is streamed so that a failed case says which name it was.
        EXPECT_EQ(Notebook::checkName(c.name, saved, c.text, folder()), c.refusal) << c.name.toStdString();
        // Every refusal that stops a save has a message; None and Cancelled have an empty one.
        EXPECT_EQ(Notebook::message(c.refusal).isEmpty(), c.refusal == R::None || c.refusal == R::Cancelled);
    }
    EXPECT_EQ(Notebook::message(R::Exists), QStringLiteral("هذا الإسم موجود سابقا"));
    EXPECT_EQ(Notebook::message(R::EdgeBlank), QStringLiteral("الإسم لا يبدأ بفراغ ولا ينتهي به"));
    EXPECT_EQ(Notebook::message(R::SameContent), QStringLiteral("هذه الصفحة سبق وأن حُفظت"));
}

TEST_F(NotebookFiles, APageIsWrittenOnlyWhenItCanBeReadBack)
{
    const QString path = Notebook::pagePath(QStringLiteral("p"));
    // The old content lets the refused case show that a write over the cap leaves the file as it
    // was.
    put(QStringLiteral("p.saf7a"), "old\r\n");
    // "ab\ncd" is written as "ab\r\ncd\r\n": 8 bytes.
    const QString text = QStringLiteral("ab\ncd");
    // cap goes to both writePage and readPage: at 7 the 8-byte page is refused, at exactly 8 it is
    // written, so a page as large as the cap is allowed; "old\r\n", 5 bytes, reads under either
    // cap.
    const struct {
        qint64 cap;
        Notebook::Write written;
        QByteArray after;
        QString readBack;
    } cases[] = {
        {7, Notebook::Write::TooLarge, "old\r\n", QStringLiteral("old")},
        {8, Notebook::Write::Done, "ab\r\ncd\r\n", text},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Notebook::writePage(path, text, c.cap), c.written) << c.cap;
        EXPECT_EQ(bytesOf(path), c.after) << c.cap;
        // Preset so that a read that did not set the string would show.
        QString read = QStringLiteral("unchanged");
        EXPECT_EQ(Notebook::readPage(path, read, c.cap), Notebook::Read::Done) << c.cap;
        EXPECT_EQ(read, c.readBack);
    }
    // After a refused and a done write the folder holds only the page: no temporary or hidden file
    // is left beside it.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("p.saf7a")});
    // The TooLarge message is the Failed message with a second line giving the size limit.
    EXPECT_EQ(Notebook::message(Notebook::Write::TooLarge),
              QStringLiteral("تعذر حفظ الصفحة\nحجم الصفحة يتجاوز 256 ميغابايت"));
    EXPECT_EQ(Notebook::message(Notebook::Write::Failed), QStringLiteral("تعذر حفظ الصفحة"));
}

TEST_F(NotebookFiles, AFileNotReadWholeIsRefusedAndAMissingOneIsEmpty)
{
    // Exactly 8 bytes, so a cap of 8 reads it whole and a cap of 7 does not.
    put(QStringLiteral("p.saf7a"), "12345678");
    const QString page = Notebook::pagePath(QStringLiteral("p"));
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("dir.saf7a")));
    // A symbolic link to "gone", which never exists: it must be Refused, not treated as Missing
    // like the page "none".
    ASSERT_TRUE(QFile::link(folder() + QStringLiteral("/gone"), folder() + QStringLiteral("/dangling.saf7a")));
    const struct {
        QString path;
        qint64 cap;
        Notebook::Read read;
    } cases[] = {
        {page, 8, Notebook::Read::Done},
        {page, 7, Notebook::Read::Refused},
        {Notebook::pagePath(QStringLiteral("dir")), 64, Notebook::Read::Refused},
        {Notebook::pagePath(QStringLiteral("dangling")), 64, Notebook::Read::Refused},
        {Notebook::pagePath(QStringLiteral("none")), 64, Notebook::Read::Missing},
    };
    for (const auto &c : cases) {
        QString text = QStringLiteral("unchanged");
        EXPECT_EQ(Notebook::readPage(c.path, text, c.cap), c.read) << c.path.toStdString() << " " << c.cap;
        // Only Done may change the string; Refused and Missing leave "unchanged" in place.
        EXPECT_EQ(text, c.read == Notebook::Read::Done ? QStringLiteral("12345678") : QStringLiteral("unchanged"));
    }
}

// A page far larger than the program's other files (19 million characters pasted) is saved
// and read back whole.
TEST_F(NotebookFiles, ALargePageIsSavedAndReadBackWhole)
{
    const QString path = Notebook::pagePath(QStringLiteral("big"));
    const QString text = QString(19'000'000, QChar(0x0628));  // beh: two bytes each in UTF-8
    // Called without a cap, so the default limit must allow this page of about 38 megabytes.
    ASSERT_EQ(Notebook::writePage(path, text), Notebook::Write::Done);
    // 19,000,000 letters of 2 bytes each plus the final "\r\n" make 38,000,002 bytes, with no mark
    // at the front.
    EXPECT_EQ(QFileInfo(path).size(), 2 * 19'000'000 + 2);
    QString read;
    ASSERT_EQ(Notebook::readPage(path, read), Notebook::Read::Done);
    EXPECT_EQ(read, text);
}

} // namespace
