// The notebook's files and the checks of a page name.
#include "Notebook.h"
#include "Settings.h"
#include "TempHome.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class NotebookFiles : public TempHomeTest
{
protected:
    void SetUp() override
    {
        TempHomeTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(home.path() + QStringLiteral("/ririr_i2.5/saf7a")));
    }

    QString folder() const { return home.path() + QStringLiteral("/ririr_i2.5/saf7a"); }
    void put(const QString &fileName, const QByteArray &bytes) const
    {
        QFile f(folder() + QLatin1Char('/') + fileName);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray bytesOf(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
};

TEST_F(NotebookFiles, PathsLieInTheDataFolder)
{
    const QString data = home.path() + QStringLiteral("/ririr_i2.5");
    EXPECT_EQ(Notebook::scratchPath(), data + QStringLiteral("/obs"));
    EXPECT_EQ(Notebook::pagePath(QStringLiteral("ملاحظة")), data + QStringLiteral("/saf7a/ملاحظة.saf7a"));
}

TEST_F(NotebookFiles, ListingStripsTheExtensionAndSorts)
{
    put(QStringLiteral("ب.saf7a"), "x");
    put(QStringLiteral("أ.saf7a"), "y");
    put(QStringLiteral("z.txt"), "z");
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("sub.saf7a")));  // a folder is no page
    EXPECT_EQ(Notebook::pageNames(), (QStringList{QStringLiteral("أ"), QStringLiteral("ب")}));
}

TEST_F(NotebookFiles, PagesAreWrittenWithCrLfWithoutMarkAndReadBack)
{
    const QString path = Notebook::pagePath(QStringLiteral("p"));
    ASSERT_TRUE(Notebook::writePage(path, QStringLiteral("سطر\nline 2")));
    // "سطر" is three two-byte letters in UTF-8.
    EXPECT_EQ(bytesOf(path), QByteArray("\xd8\xb3\xd8\xb7\xd8\xb1\r\nline 2\r\n"));
    QString text;
    ASSERT_TRUE(Notebook::readPage(path, text));
    EXPECT_EQ(text, QStringLiteral("سطر\nline 2"));

    ASSERT_TRUE(Notebook::writePage(path, QString()));
    EXPECT_EQ(bytesOf(path), QByteArray());
    ASSERT_TRUE(Notebook::readPage(path, text));
    EXPECT_EQ(text, QString());

    // A page written elsewhere in Windows-1256: 0xC8 is "ب".
    put(QStringLiteral("old.saf7a"), "\xc8\r\n");
    ASSERT_TRUE(Notebook::readPage(Notebook::pagePath(QStringLiteral("old")), text));
    EXPECT_EQ(text, QStringLiteral("ب"));

    text = QStringLiteral("unchanged");
    EXPECT_FALSE(Notebook::readPage(Notebook::pagePath(QStringLiteral("none")), text));
    EXPECT_EQ(text, QStringLiteral("unchanged"));
}

TEST_F(NotebookFiles, NamesAreCheckedInOrder)
{
    put(QStringLiteral("قديم.saf7a"), "نص محفوظ\r\nثان\r\n");
    const QStringList saved{QStringLiteral("قديم")};
    const QString fresh = QStringLiteral("نص جديد");
    using R = Notebook::Refusal;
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
        EXPECT_EQ(Notebook::checkName(c.name, saved, c.text, folder()), c.refusal) << c.name.toStdString();
        EXPECT_EQ(Notebook::message(c.refusal).isEmpty(), c.refusal == R::None || c.refusal == R::Cancelled);
    }
    EXPECT_EQ(Notebook::message(R::Exists), QStringLiteral("هذا الإسم موجود سابقا"));
    EXPECT_EQ(Notebook::message(R::EdgeBlank), QStringLiteral("الإسم لا يبدأ بفراغ ولا ينتهي به"));
    EXPECT_EQ(Notebook::message(R::SameContent), QStringLiteral("هذه الصفحة سبق وأن حُفظت"));
}

} // namespace
