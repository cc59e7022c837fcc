// Links in the data folder, the same for every kind of file the program keeps there: a folder
// that is a link is where the files are kept (saved, listed, opened and deleted there), a file
// that is a link is left as it is (neither written through nor deleted) and what it leads to
// keeps its bytes.
#include "CodeTables.h"
#include "ItemLists.h"
#include "Notebook.h"
#include "SavedLists.h"
#include "Settings.h"
#include "TextFile.h"
#include "TriUtils.h"

#include "FolderTree.h"
#include "TempHome.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QStringList codeTable(int first = 1)
{
    QStringList lines{CodeTables::kHeading};
    for (int k = first; k < first + 36; ++k)
        lines << QString::number(k);
    return lines;
}

// One kind of file of the data folder, with the commands that save, delete, list and open
// it. A kind the program never deletes or lists has no command for it.
struct Kind {
    const char *what;
    QString folder;  // in the data folder; empty for the data folder itself
    QString file;
    std::function<bool()> save;
    std::function<bool()> remove;
    std::function<QStringList()> names;  // holds "L" once saved
    std::function<bool()> open;          // reads back what save wrote
};

class DataLinks : public TempHomeTest
{
protected:
    void SetUp() override
    {
        TempHomeTest::SetUp();
        data = Tri::dataFolder();
        outside = home.filePath("elsewhere");
        ASSERT_TRUE(QDir().mkpath(outside));
    }

    // A named code table "a" to make current, where the code tables are kept.
    void namedTableToMakeCurrent() { ASSERT_TRUE(TextFile::writeLines(data + "/a.ihsao", codeTable(100))); }

    std::vector<Kind> kinds()
    {
        auto verseList = [this](bool verses) {
            return Kind{verses ? "verse list" : "surah list", verses ? "ayate" : "souar",
                        verses ? "L.ayate" : "L.souar",
                        [this, verses] { return SavedLists::save("L", {2, 1}, verses, message); },
                        [this, verses] { return SavedLists::remove("L", verses, message); },
                        [verses] { return SavedLists::names(verses); },
                        [this, verses] {
                            QVector<int> ids;
                            return SavedLists::load("L", verses, ids, message) && ids == QVector<int>{1, 2};
                        }};
        };
        return {
            verseList(true),
            verseList(false),
            {"item list", "qaima", "L.qaima",
             [] { return ItemLists::save("L", {"ب"}, {}) == ItemLists::Save::Saved; },
             [] { return ItemLists::remove("L"); }, [] { return ItemLists::names(); },
             [] {
                 QStringList items;
                 return ItemLists::load("L", items) && items == QStringList{"ب"};
             }},
            {"notebook page", "saf7a", "L.saf7a",
             [] { return Notebook::writePage(Notebook::pagePath("L"), "page") == Notebook::Write::Done; },
             [] { return TextFile::remove(Notebook::pagePath("L")); }, [] { return Notebook::pageNames(); },
             [] {
                 QString text;
                 return Notebook::readPage(Notebook::pagePath("L"), text) == Notebook::Read::Done && text == "page";
             }},
            {"named code table", "", "L.ihsao",
             [this] { return CodeTables::save(data, "L", codeTable()) == CodeTables::Saved::Ok; },
             [this] { return CodeTables::remove(data, "L"); }, [this] { return CodeTables::names(data); },
             [this] { return CodeTables::read(CodeTables::namedPath(data, "L")).has_value(); }},
            {"current code table", "", "shifro",
             [this] { return CodeTables::makeCurrent(data, "a", read, codes) == CodeTables::Made::Ok; },
             [this] { return CodeTables::removeCurrent(data); }, nullptr,
             [this] { return CodeTables::read(CodeTables::currentPath(data)).has_value(); }},
            {"settings file", "", "bidaya2.txt", [] { return Settings::save(settings()); }, nullptr, nullptr,
             [] { return Settings::load() == settings(); }},
            {"scratch page", "", "obs",
             [] { return Notebook::writePage(Notebook::scratchPath(), "page") == Notebook::Write::Done; }, nullptr,
             nullptr,
             [] {
                 QString text;
                 return Notebook::readPage(Notebook::scratchPath(), text) == Notebook::Read::Done && text == "page";
             }},
            {"code computation marker", "", "true", [] { return Settings::setMarker(true); },
             [] { return Settings::setMarker(false); }, nullptr, [] { return Settings::markerExists(); }},
        };
    }

    static QStringList settings()
    {
        QStringList lines = Settings::defaults();
        lines[Settings::Orthography] = "2";
        return lines;
    }

    QString data, outside;
    QString message;
    QStringList read;
    CodeTables::Codes codes{};
};

} // namespace

TEST_F(DataLinks, AFolderThatIsALinkKeepsTheFiles)
{
    for (const Kind &k : kinds()) {
        SCOPED_TRACE(k.what);
        // The kind's folder leads out of the data folder: the data folder itself for the
        // files kept at its top, else the kind's folder in it.
        const QString kept = outside + "/" + k.what;
        ASSERT_TRUE(QDir().mkpath(kept));
        if (k.folder.isEmpty()) {
            ASSERT_TRUE(QFile::link(kept, data));
            namedTableToMakeCurrent();
        } else {
            ASSERT_TRUE(QDir().mkpath(data));
            ASSERT_TRUE(QFile::link(kept, data + "/" + k.folder));
        }
        const QString there = kept + "/" + k.file;

        EXPECT_TRUE(k.save());
        EXPECT_TRUE(QFileInfo(there).isFile() && !QFileInfo(there).isSymLink());
        if (k.names)
            EXPECT_TRUE(k.names().contains("L"));
        EXPECT_TRUE(k.open());
        if (k.remove) {
            EXPECT_TRUE(k.remove());
            EXPECT_FALSE(QFileInfo::exists(there));
            if (k.names)
                EXPECT_FALSE(k.names().contains("L"));
        }
        ASSERT_TRUE(QFile::remove(k.folder.isEmpty() ? data : data + "/" + k.folder));
        ASSERT_TRUE(QDir(data).removeRecursively() || !QFileInfo::exists(data));
    }
}

TEST_F(DataLinks, AFileThatIsALinkIsLeftAsItIs)
{
    ASSERT_TRUE(Settings::ensureDataFolder());
    namedTableToMakeCurrent();
    put(outside + "/kept.txt", "the user's file\r\n");
    for (const Kind &k : kinds()) {
        // To a file of the user's, and to nothing yet.
        for (const QString &target : {outside + "/kept.txt", outside + "/new.txt"}) {
            SCOPED_TRACE(std::string(k.what) + " -> " + target.toStdString());
            const QString folder = k.folder.isEmpty() ? data : data + "/" + k.folder;
            ASSERT_TRUE(QDir().mkpath(folder));
            const QString link = folder + "/" + k.file;
            ASSERT_TRUE(QFile::link(target, link));
            const std::string before = folderTree(home.path());

            EXPECT_FALSE(k.save());
            if (k.remove)
                EXPECT_FALSE(k.remove());
            EXPECT_EQ(folderTree(home.path()), before);
            EXPECT_TRUE(QFileInfo(link).isSymLink());
            EXPECT_EQ(bytesOf(outside + "/kept.txt"), QByteArray("the user's file\r\n"));
            EXPECT_FALSE(QFileInfo::exists(outside + "/new.txt"));
            ASSERT_TRUE(QFile::remove(link));
        }
    }
}

TEST_F(DataLinks, TheMessageOfARefusalSaysTheFileIsALink)
{
    for (const QString &folder : {"ayate", "saf7a"}) {
        ASSERT_TRUE(QDir().mkpath(data + "/" + folder));
        ASSERT_TRUE(QFile::link(outside + "/kept.txt", data + "/" + folder + "/L." + folder));
    }
    put(outside + "/kept.txt", "0001\r\n");
    const QString note = QStringLiteral("\nهذا الملف رابط رمزي فتُرك كما هو");

    EXPECT_FALSE(SavedLists::remove("L", true, message));
    EXPECT_EQ(message, QStringLiteral("تعذر حذف هذه القائمة") + note);
    EXPECT_FALSE(SavedLists::save("L", {1}, true, message));
    EXPECT_EQ(message, QStringLiteral("تعذر حفظ الملف\n") + Tri::isolatedPath(data + "/ayate/L.ayate") + note);
    EXPECT_EQ(Notebook::writePage(Notebook::pagePath("L"), "page"), Notebook::Write::Link);
    EXPECT_EQ(Notebook::message(Notebook::Write::Link), QStringLiteral("تعذر حفظ الصفحة") + note);

    // Any other failure says only that it failed.
    ASSERT_TRUE(QDir().mkpath(data + "/ayate/D.ayate"));
    ASSERT_TRUE(QDir().mkpath(data + "/saf7a/D.saf7a"));
    EXPECT_FALSE(SavedLists::remove("D", true, message));
    EXPECT_EQ(message, QStringLiteral("تعذر حذف هذه القائمة"));
    EXPECT_EQ(Notebook::writePage(Notebook::pagePath("D"), "page"), Notebook::Write::Failed);
    EXPECT_EQ(TextFile::failureMessage("failed", data + "/ayate/D.ayate"), QStringLiteral("failed"));
    // A link out of the data folder is no file of the program's.
    ASSERT_TRUE(QFile::link(outside + "/kept.txt", home.filePath("link.txt")));
    EXPECT_EQ(TextFile::failureMessage("failed", home.filePath("link.txt")), QStringLiteral("failed"));
}
