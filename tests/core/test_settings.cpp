/*
 * Checks how Settings finds, reads, repairs and writes its line-based settings file in a data
 * folder under the home folder, and how it sends Qt's own QSettings into that folder. Each test
 * runs on a fresh home from TempHomeTest, so Tri::dataFolder() starts out missing. The fixture's
 * writeRaw, readRaw and join let a test put exact bytes on disk and compare them with what load()
 * writes back. Pipes, links, a full disk, a blocked folder and a missing HOME must each end with
 * the defaults in force and nothing written where it should not be.
 */
#include "Settings.h"

#include "TextFile.h"

#include "FileSizeLimit.h"
#include "FolderTree.h"
#include "TempHome.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

class SettingsTest : public TempHomeTest
{
protected:
    void writeRaw(const QByteArray &bytes)
    {
        // A fresh home has no data folder yet, so it is made first; ASSERT_TRUE in a void helper
        // only leaves the helper, so the calling test goes on after a failure here.
        ASSERT_TRUE(Settings::ensureDataFolder());
        QFile f(Settings::filePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray readRaw()
    {
        QFile f(Settings::filePath());
        // A missing or unreadable file reads as an empty array, which then fails any comparison
        // with expected bytes.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QByteArray join(const QStringList &lines)
    {
        // Every line, the last included, ends in CRLF: {"1","0"} becomes "1\r\n0\r\n", the form
        // load() is expected to write back.
        QByteArray out;
        for (const QString &l : lines)
            out += l.toUtf8() + "\r\n";
        return out;
    }
};

} // namespace

TEST_F(SettingsTest, FirstRunCreatesFolderAndWritesDefaults)
{
    // TempHomeTest gives an empty home, so the folder must not exist until ensureDataFolder()
    // creates it.
    EXPECT_FALSE(QDir(Tri::dataFolder()).exists());
    ASSERT_TRUE(Settings::ensureDataFolder());
    EXPECT_EQ(Tri::dataFolder(), home.path() + "/ririr_i2.5");
    const QStringList lines = Settings::load();
    EXPECT_EQ(lines, Settings::defaults());
    // Fourteen CRLF-terminated lines with no byte order mark: the exact bytes that a missing file
    // is replaced with.
    EXPECT_EQ(readRaw(), "1\r\n0\r\n-1\r\n-1\r\n151\r\n28\r\n15\r\n30\r\nclGreen\r\nclWindow\r\n1\r\n1\r\n3\r\n0\r\n");
}

TEST_F(SettingsTest, RepairsSingleLinesAndKeepsTheRest)
{
    struct Case { int line; QString value; QString expected; };
    const Case cases[] = {
        {4, "100", "151"},   {4, "151", "151"},     {4, "400", "400"},
        {8, "Green", "clGreen"}, {8, "clRed", "clRed"}, {9, "", "clWindow"},
        {10, "x12", "1"},    {10, "12x", "12x"},    {11, "", "1"},
        {0, "", "1"},        {1, "abc", "abc"},     {12, "", "3"},
        {5, "", "28"},       {13, "-1", "-1"},
    };
    for (const Case &c : cases) {
        // Fresh defaults each round, so one case never carries into the next.
        QStringList lines = Settings::defaults();
        lines[c.line] = c.value;
        writeRaw(join(lines));
        const QStringList got = Settings::load();
        EXPECT_EQ(got[c.line], c.expected) << "line " << c.line << " value " << c.value.toStdString();
        lines[c.line] = c.expected;
        // The whole list equals the input with just the one line replaced, so the repair touched
        // nothing else.
        EXPECT_EQ(got, lines);
        EXPECT_EQ(readRaw(), join(lines)) << "the repaired list is written back";
    }
}

TEST_F(SettingsTest, BrokenFilesBecomeTheDefaults)
{
    QStringList short13 = Settings::defaults();
    short13.removeLast();
    short13[0] = "2";
    QStringList badHeight = Settings::defaults();
    badHeight[4] = "abc";
    // An empty file and binary bytes with embedded NULs; the explicit length 13 keeps the bytes
    // after the first NUL.
    const QByteArray inputs[] = {join(short13), join(badHeight), QByteArray(),
                                 QByteArray("\x00\xff\xfe\x01\x02garbage\x00", 13)};
    for (const QByteArray &in : inputs) {
        writeRaw(in);
        EXPECT_EQ(Settings::load(), Settings::defaults());
        // Each broken file is overwritten with the defaults, not merely ignored.
        EXPECT_EQ(readRaw(), join(Settings::defaults()));
    }
}

TEST_F(SettingsTest, ExtraLinesAndByteOrderMarkSurvive)
{
    QStringList lines = Settings::defaults();
    lines[0] = "2";
    lines.append("extra line");
    writeRaw("\xEF\xBB\xBF" + join(lines));
    EXPECT_EQ(Settings::load(), lines);
    EXPECT_EQ(readRaw(), "\xEF\xBB\xBF" + join(lines));
}

TEST_F(SettingsTest, UnwritableDataFolderStillGivesDefaults)
{
    // The data folder's name is taken by a plain file: nothing can be created or written.
    QFile blocker(home.filePath("ririr_i2.5"));
    // A plain file of the folder's name stops the folder from being made, so every later call
    // meets a path it cannot use.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(Settings::ensureDataFolder());
    // load() still answers with the defaults though nothing can be read or written.
    EXPECT_EQ(Settings::load(), Settings::defaults());
    EXPECT_FALSE(Settings::save(Settings::defaults()));
    // setMarker gives no result, so only markerExists() can show that nothing was written.
    Settings::setMarker(true);
    EXPECT_FALSE(Settings::markerExists());
}

TEST_F(SettingsTest, MarkerIsCreatedEmptyAndDeleted)
{
    ASSERT_TRUE(Settings::ensureDataFolder());
    Settings::setMarker(false);  // deleting a missing marker is no error
    EXPECT_FALSE(Settings::markerExists());
    Settings::setMarker(true);
    EXPECT_TRUE(Settings::markerExists());
    // The marker is empty: its existence alone carries the signal.
    EXPECT_EQ(QFile(Settings::markerPath()).size(), 0);
    Settings::setMarker(false);
    EXPECT_FALSE(Settings::markerExists());
}

TEST_F(SettingsTest, AFullDiskKeepsTheSettingsFile)
{
    QStringList lines = Settings::defaults();
    // Orthography 2 makes the file differ from the defaults, so a reset to defaults would be
    // noticed.
    lines[Settings::Orthography] = "2";
    lines[Settings::DisplayHeight] = "100";   // repaired at load, so load writes too
    writeRaw(join(lines));
    const QByteArray before = readRaw();
    {
        // Room for 8 bytes only: every write of the file fails part-way.
        FileSizeLimit full(8);
        // The limit must be in force, or the failing writes below would not be exercised.
        ASSERT_TRUE(full.ok());
        EXPECT_FALSE(Settings::save(Settings::defaults()));
        // DisplayHeight 100 is repaired here and load() tries to write the result back; that write
        // must fail too without harm.
        Settings::load();
        Settings::setMarker(true);
    }
    // The file still holds the unrepaired bytes, so no part-written file replaced it.
    EXPECT_EQ(readRaw(), before);
    // Hidden entries are listed too, so a leftover temporary file of any name would break this
    // equality.
    EXPECT_EQ(QDir(Tri::dataFolder()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"bidaya2.txt", "true"}))
        << "no temporary file is left behind";
}

TEST_F(SettingsTest, OnlyARegularFileOfSensibleSizeIsRead)
{
    ASSERT_TRUE(Settings::ensureDataFolder());
    // encodeName gives the local 8-bit path that the POSIX mkfifo call takes.
    const QByteArray path = QFile::encodeName(Settings::filePath());

    // A pipe: opening it would wait for a writer for ever. It is no settings file, and it is
    // left where it is.
    ASSERT_EQ(mkfifo(path.constData(), 0600), 0);
    EXPECT_EQ(Settings::load(), Settings::defaults());
    // Still a pipe: load() neither replaced nor removed it.
    EXPECT_FALSE(QFileInfo(Settings::filePath()).isFile());
    ASSERT_TRUE(QFile::remove(Settings::filePath()));

    // A link to a device that never ends.
    ASSERT_TRUE(QFile::link("/dev/zero", Settings::filePath()));
    EXPECT_EQ(Settings::load(), Settings::defaults());
    // The link itself stays in place and /dev/zero is never read to its end.
    EXPECT_TRUE(QFileInfo(Settings::filePath()).isSymLink());
    ASSERT_TRUE(QFile::remove(Settings::filePath()));

    // A file far larger than any settings file: valid lines followed by 70000 line feeds.
    QStringList lines = Settings::defaults();
    lines[Settings::Orthography] = "2";
    // After the CRLF lines come 70000 bare line feeds; the test expects load() to treat the file
    // as too large, discarding Orthography 2 and writing the defaults.
    writeRaw(join(lines) + QByteArray(70000, '\n'));
    EXPECT_EQ(Settings::load(), Settings::defaults());
    EXPECT_EQ(readRaw(), join(Settings::defaults())) << "replaced like any broken file";
}

TEST_F(SettingsTest, StartUpWritesNothingThroughALink)
{
    // A settings file kept out of the data folder, a file that is no settings file, and a
    // link leading nowhere: start-up reads what it can, writes nothing through the link
    // (the file cannot be written, so the defaults are in force) and leaves it all as it was.
    QStringList lines = Settings::defaults();
    lines[Settings::Orthography] = "2";
    const QString outside = home.filePath("elsewhere");
    ASSERT_TRUE(QDir().mkpath(outside));
    const struct Case {
        const char *what;
        QString target;
        QByteArray bytes;  // written to the target first unless empty
    } cases[] = {
        {"settings out of the folder", outside + "/real.txt", join(lines)},
        {"a file of the user's", outside + "/notes.txt", "my own notes\r\n"},
        {"a link leading nowhere", outside + "/new.txt", {}},
    };
    ASSERT_TRUE(Settings::ensureDataFolder());
    for (const Case &c : cases) {
        if (!c.bytes.isEmpty()) {
            QFile f(c.target);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.bytes);
        }
        // The settings file name becomes a symbolic link to the case's target; the third target is
        // never created.
        ASSERT_TRUE(QFile::link(c.target, Settings::filePath()));
        // The home tree is captured after the link exists, so any write through the link or beside
        // it shows as a difference.
        const std::string before = folderTree(home.path());
        EXPECT_EQ(Settings::load(), Settings::defaults()) << c.what;
        // save() refuses even valid lines rather than write through the link.
        EXPECT_FALSE(Settings::save(lines)) << c.what;
        EXPECT_EQ(folderTree(home.path()), before) << c.what;
        // Removes the link, not its target, so the next case can make its own.
        ASSERT_TRUE(QFile::remove(Settings::filePath()));
    }
}

TEST_F(SettingsTest, WithoutAHomeFolderNothingIsWritten)
{
    // Run from an empty folder, so that a relative path would show up here.
    QTemporaryDir cwd;
    const QString oldCwd = QDir::currentPath();
    // The old directory is kept so the test can return to it after the loop.
    ASSERT_TRUE(QDir::setCurrent(cwd.path()));
    // HOME missing and HOME set to an empty string must both count as no home.
    for (const bool unset : {true, false}) {
        if (unset)
            qunsetenv("HOME");
        else
            qputenv("HOME", QByteArray());
        // No home gives no data folder path at all, not a relative one.
        EXPECT_TRUE(Tri::dataFolder().isEmpty());
        EXPECT_FALSE(Settings::ensureDataFolder());
        EXPECT_EQ(Settings::load(), Settings::defaults());
        EXPECT_FALSE(Settings::save(Settings::defaults()));
        Settings::setMarker(true);
        EXPECT_FALSE(Settings::markerExists());
        // Nothing was written relative to the working directory.
        EXPECT_TRUE(QDir(cwd.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    }
    QDir::setCurrent(oldCwd);
    // The test's own home stays empty as well, so nothing fell back to it.
    EXPECT_TRUE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

namespace {
// What Qt's file dialog does as it closes: writes its history to the user settings.
void writeLikeQtsFileDialog()
{
    // User-scope settings under the QtProject organisation; sync() forces the write now rather
    // than when the object is destroyed.
    QSettings settings(QSettings::UserScope, "QtProject");
    settings.setValue("FileDialog/lastVisited", "file:///somewhere");
    settings.sync();
}
} // namespace

TEST_F(SettingsTest, QtKeepsItsSettingsInTheDataFolder)
{
    ASSERT_TRUE(Settings::ensureDataFolder());
    // Runs before any user-scope QSettings writes, so the redirect is in place when the
    // dialog-like write happens.
    Settings::pointQtSettings();
    writeLikeQtsFileDialog();
    const QString file = home.filePath("ririr_i2.5/QtProject.conf");
    EXPECT_EQ(Settings::qtSettingsPath(), file);
    // Read directly from the file as INI, independent of the redirect.
    QSettings written(file, QSettings::IniFormat);
    EXPECT_EQ(written.value("FileDialog/lastVisited").toString(), "file:///somewhere");
    // Nothing beside it: no ".config" in the home folder.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"ririr_i2.5"});
}

TEST_F(SettingsTest, QtWritesNothingWithoutADataFolderNorThroughALink)
{
    const QString data = home.filePath("ririr_i2.5");
    const QString outside = home.filePath("elsewhere");
    ASSERT_TRUE(QDir().mkpath(outside));
    {
        QFile f(outside + "/kept.conf");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[mine]\nkept=1\n");
    }
    const struct Case {
        const char *what;
        std::function<void()> make;   // in the fresh home folder
    } cases[] = {
        {"no data folder yet", [] {}},
        {"no home folder", [] { qputenv("HOME", QByteArray()); }},
        {"a link to a file of the user's",
         [&] { QDir().mkdir(data); QFile::link(outside + "/kept.conf", data + "/QtProject.conf"); }},
        {"a link leading nowhere",
         [&] { QDir().mkdir(data); QFile::link(outside + "/new.conf", data + "/QtProject.conf"); }},
        {"the lock file a link",
         [&] { QDir().mkdir(data); QFile::link(outside + "/new.lock", data + "/QtProject.conf.lock"); }},
        {"a folder in place of the lock file", [&] { QDir().mkpath(data + "/QtProject.conf.lock"); }},
    };
    for (const Case &c : cases) {
        c.make();
        const std::string before = folderTree(home.path());
        Settings::pointQtSettings();
        // In every case the Qt settings are refused the data folder and pointed at
        // Settings::kQtNowhere.
        EXPECT_EQ(Settings::qtSettingsFolder(), QString(Settings::kQtNowhere)) << c.what;
        writeLikeQtsFileDialog();
        // The QSettings write then changes nothing under home, neither a link's target nor a lock
        // file.
        EXPECT_EQ(folderTree(home.path()), before) << c.what;
        // HOME is restored and the data folder removed, so the next case starts from a home
        // holding only the outside folder.
        qputenv("HOME", home.path().toLocal8Bit());
        QDir(data).removeRecursively();
    }
}
