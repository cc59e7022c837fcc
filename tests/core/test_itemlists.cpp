/*
 * Tests the item-list rules and the saved lists. ItemLists::check sorts typed text into a result,
 * refusing wildcards, empty or placeholder text, single words mixed with phrases and duplicates,
 * and writes the index of a duplicate. ItemLists::missing gives the items of its second list
 * absent from its first. Saving, listing, loading and deleting run on SavedItemLists, inside the
 * home folder that TempHomeTest provides. Refused names, unsafe paths and a save cut short by a
 * size limit must leave the files in the qaima folder unchanged.
 */
#include "ItemLists.h"

#include "FileSizeLimit.h"
#include "TempHome.h"
#include "TextFile.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using ItemLists::Add;
using ItemLists::Save;

TEST(ItemLists, AddRules)
{
    // Text equal to this placeholder counts as Nothing, the same as empty text.
    const QString placeholder = QStringLiteral("إضغط (+) للكتابة");
    const QStringList words = {"قال", "كَتَبَ"};
    const QStringList phrases = {"قال الله", "بسم الله"};
    struct Case {
        const char *name;
        QStringList list;
        QString text;
        Add expected;
        // Expected index written through the pointer: the position of the equal item for
        // Duplicate, else the -1 that the loop presets.
        int at;
    };
    // The order of the checks shows in these cases: "؟" against phrases would be MixedKinds, yet
    // Wildcard comes first. "قال " is MixedKinds against words because a trailing blank makes it a
    // phrase.
    const Case cases[] = {
        {"word to words", words, "رحيم", Add::Added, -1},
        {"diacritics make another item", words, "كتب", Add::Added, -1},
        {"phrase to phrases", phrases, "رب العالمين", Add::Added, -1},
        {"anything to an empty list", {}, "رب العالمين", Add::Added, -1},
        {"wildcard refused", words, "ك؟ب", Add::Wildcard, -1},
        {"wildcard refused before the kind", phrases, "؟", Add::Wildcard, -1},
        {"empty text", words, "", Add::Nothing, -1},
        {"placeholder", words, placeholder, Add::Nothing, -1},
        {"word to phrases", phrases, "قال", Add::MixedKinds, -1},
        {"phrase to words", words, "قال الله", Add::MixedKinds, -1},
        {"a trailing blank makes a phrase", words, "قال ", Add::MixedKinds, -1},
        {"duplicate word", words, "كَتَبَ", Add::Duplicate, 1},
        {"duplicate phrase", phrases, "قال الله", Add::Duplicate, 0},
    };
    for (const Case &c : cases) {
        int at = -1;
        EXPECT_EQ(ItemLists::check(c.list, c.text, placeholder, &at), c.expected) << c.name;
        EXPECT_EQ(at, c.at) << c.name;
    }
}

TEST(ItemLists, MissingKeepsOrderAndTakesEachOnce)
{
    // Items of the second list not in the first, in their first order, each once: "a" appears
    // twice and is taken once, so the result is a, c, e.
    EXPECT_EQ(ItemLists::missing({"b", "d"}, {"a", "b", "c", "a", "d", "e"}), (QStringList{"a", "c", "e"}));
    EXPECT_EQ(ItemLists::missing({}, {"x", "x"}), QStringList{"x"});
    EXPECT_TRUE(ItemLists::missing({"x"}, {"x"}).isEmpty());
}

namespace {

class SavedItemLists : public TempHomeTest
{
protected:
    void SetUp() override
    {
        TempHomeTest::SetUp();
        // Only the data folder is made, so the first save must create qaima inside it.
        QDir().mkpath(home.path() + "/ririr_i2.5");
    }
    QString folder() const { return home.path() + "/ririr_i2.5/qaima"; }
    // Hidden files are listed too, so a leftover from a failed write would show.
    QStringList filesThere() const { return QDir(folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
    static QByteArray bytes(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace

TEST_F(SavedItemLists, SavesUtf8WithMarkAndCrLfInItsFolderAndReadsBack)
{
    EXPECT_FALSE(QFileInfo::exists(folder()));
    // The third argument holds the names already known; it is empty here.
    ASSERT_EQ(ItemLists::save("قائمة 1", {"قال", "a"}, {}), Save::Saved);
    EXPECT_EQ(filesThere(), QStringList{"قائمة 1.qaima"});
    // Expected bytes: the UTF-8 mark, then each item followed by CRLF, including the last item.
    EXPECT_EQ(bytes(folder() + "/قائمة 1.qaima"),
              QByteArray("\xEF\xBB\xBF") + QStringLiteral("قال").toUtf8() + "\r\na\r\n");
    EXPECT_EQ(ItemLists::names(), QStringList{"قائمة 1"});

    // Preset so the check shows that load replaces the list's contents.
    QStringList items = {"old"};
    ASSERT_TRUE(ItemLists::load("قائمة 1", items));
    EXPECT_EQ(items, (QStringList{"قال", "a"}));

    ASSERT_TRUE(ItemLists::remove("قائمة 1"));
    EXPECT_TRUE(ItemLists::names().isEmpty());
    EXPECT_FALSE(ItemLists::load("قائمة 1", items));
    // A failed load leaves items exactly as it found them.
    EXPECT_EQ(items, (QStringList{"قال", "a"}));
}

TEST_F(SavedItemLists, RefusedNamesWriteNothing)
{
    ASSERT_EQ(ItemLists::save("first", {"x"}, {}), Save::Saved);
    // A file made since the window listed the names is not replaced either.
    ASSERT_TRUE(TextFile::writeLines(folder() + "/unlisted.qaima", {"y"}, true));
    const QByteArray unlisted = bytes(folder() + "/unlisted.qaima");
    struct Case {
        QString name;
        QStringList items;
        Save expected;
    };
    // "second" with {"x"} holds the same items as "first", so it is SameContent.
    const Case cases[] = {
        {"", {"z"}, Save::Cancelled},
        {" lead", {"z"}, Save::EdgeBlank},
        {"trail ", {"z"}, Save::EdgeBlank},
        {"../escape", {"z"}, Save::Unsafe},
        {"a/b", {"z"}, Save::Unsafe},
        {"a\\b", {"z"}, Save::Unsafe},
        {"..", {"z"}, Save::Unsafe},
        {"a..b", {"z"}, Save::Unsafe},
        {"first", {"z"}, Save::Exists},
        {"unlisted", {"z"}, Save::Exists},
        {"second", {"x"}, Save::SameContent},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ItemLists::save(c.name, c.items, {"first"}), c.expected) << c.name.toStdString();
    EXPECT_EQ(filesThere(), (QStringList{"first.qaima", "unlisted.qaima"}));
    EXPECT_EQ(bytes(folder() + "/unlisted.qaima"), unlisted);
    // "../escape" would resolve to the data folder or above it, and neither may hold the file.
    EXPECT_TRUE(QDir(home.path()).entryList({"escape*"}, QDir::Files).isEmpty());
    EXPECT_TRUE(QDir(home.path() + "/ririr_i2.5").entryList({"escape*"}, QDir::Files).isEmpty());
    // Lists that differ only in order or in one item are other lists.
    EXPECT_EQ(ItemLists::save("second", {"x", "x"}, {"first"}), Save::Saved);
}

TEST_F(SavedItemLists, UnsafeNamesAreNeitherReadNorDeleted)
{
    // The file sits one level above qaima, exactly where "../outside" leads.
    ASSERT_TRUE(TextFile::writeLines(home.path() + "/ririr_i2.5/outside.qaima", {"secret"}, true));
    QStringList items = {"kept"};
    EXPECT_FALSE(ItemLists::load("../outside", items));
    EXPECT_EQ(items, QStringList{"kept"});
    EXPECT_FALSE(ItemLists::remove("../outside"));
    EXPECT_TRUE(QFileInfo::exists(home.path() + "/ririr_i2.5/outside.qaima"));
}

TEST_F(SavedItemLists, AFailedWriteLeavesNoFile)
{
    ASSERT_EQ(ItemLists::save("small", {"x"}, {}), Save::Saved);
    {
        // The limit lasts only for this block; 200 characters exceed it, so the save fails, and no
        // partial big.qaima may remain.
        FileSizeLimit full(16);
        ASSERT_TRUE(full.ok());
        EXPECT_EQ(ItemLists::save("big", {QString(200, QLatin1Char('x'))}, {"small"}), Save::Failed);
    }
    EXPECT_EQ(filesThere(), QStringList{"small.qaima"});
}
