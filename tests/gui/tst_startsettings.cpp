// The start-up settings dialog and the display-box slider: loading the settings lines without
// touching the main window, previewing each control on it, saving the file, the defaults,
// and saves that fail.
#include "DisplayHeightSlider.h"
#include "DivisionChooser.h"
#include "Platform.h"
#include "StartSettingsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QTextEdit>

#include "MainWindowTest.h"
#include "Modal.h"

namespace {

// A settings file far from the defaults: Hafs, waw separated, letters box hidden, older pages,
// display box 300 high, sizes 40/20/40, navy on cream, last verse 77 of surah 5, "ma"
// separated, basmala inserted.
const QStringList kFile = {"2", "0", "0", "0", "300", "40", "20", "40", "clNavy", "clCream", "77", "5", "2", "-1"};

// What the main window shows that the dialog may change.
struct MainState {
    // orthographyItem and maItem hold the objectName of the checked menu action, or stay empty if
    // none of the listed actions is checked.
    QString orthographyItem, maItem;
    bool waw, lettersBox, n171, modernPages, basmala;
    int displaySize, tableSize, rowHeight, displayHeight;
    QColor text, back;
    QString clkhat;
    // Every field is compared, so a state() taken before and after an action shows whether
    // anything on the main window changed.
    bool operator==(const MainState &o) const
    {
        return orthographyItem == o.orthographyItem && maItem == o.maItem && waw == o.waw
               && lettersBox == o.lettersBox && n171 == o.n171 && modernPages == o.modernPages
               && basmala == o.basmala && displaySize == o.displaySize && tableSize == o.tableSize
               && rowHeight == o.rowHeight && displayHeight == o.displayHeight && text == o.text
               && back == o.back && clkhat == o.clkhat;
    }
};

// The tests compare these lines with kFile to prove that previews and closing without saving leave
// the file untouched.
QStringList fileLines()
{
    QStringList lines;
    TextFile::readLines(Settings::filePath(), lines);
    return lines;
}

} // namespace

// Every test starts from a main window started with the kFile lines (init) and destroys it
// afterwards (cleanup), so whatever one test's dialog previews never reaches the next.
class TestStartSettings : public MainWindowTest
{
    Q_OBJECT

    TForm11 *dialog() const { return form->windows.form11; }

    MainState state() const
    {
        MainState s;
        // Each loop keeps the name of the last checked action in its list.
        for (QAction *a : {form->N4, form->_N4, form->N5, form->N137, form->N140, form->N141})
            if (a->isChecked())
                s.orthographyItem = a->objectName();
        for (QAction *a : {form->N267, form->N268, form->N270})
            if (a->isChecked())
                s.maItem = a->objectName();
        s.waw = Unit1::waw;
        s.lettersBox = form->ListBox1->isVisible();
        s.n171 = form->N171->isChecked();
        s.modernPages = form->snapshot().modernPages;
        s.basmala = form->N286->isChecked();
        s.displaySize = form->RichEdit1->font().pointSize();
        s.tableSize = form->StringGrid1->font().pointSize();
        s.rowHeight = form->StringGrid1->verticalHeader()->defaultSectionSize();
        s.displayHeight = form->RichEdit1->height();
        s.text = form->RichEdit1->palette().color(QPalette::Text);
        s.back = form->RichEdit1->palette().color(QPalette::Base);
        s.clkhat = Unit1::clkhat;
        return s;
    }

    // Opens the dialog from the help menu.
    void openDialog()
    {
        QAction *item = form->findChild<QAction *>(QStringLiteral("N154"));
        QVERIFY(item);
        item->trigger();
        QVERIFY(dialog()->isVisible());
        QVERIFY(!dialog()->isModal());
    }

private slots:
    // Every test begins with a main window started from the kFile lines.
    void init() { startQueued(kFile); }
    void cleanup()
    {
        form.reset();
        // Turned off here because defaultsSaveOnlyTheHeightAtOnce turns it on.
        QueuedAnswers::setCancelUnqueued(false);
    }

    void showingLoadsTheLinesAndChangesNothing()
    {
        // Taken before the dialog is shown, so the comparison below covers both the showing and
        // the focus moves.
        const MainState before = state();
        openDialog();
        // The focus on an orthography or "ma" choice chooses nothing either.
        dialog()->RadioButton3->setFocus();
        dialog()->RadioButton7->setFocus();
        // Lets any handlers that focus changes trigger run before the state is compared again.
        QApplication::processEvents();
        QVERIFY(state() == before);
        QCOMPARE(fileLines(), kFile);

        QVERIFY(dialog()->RadioButton2->isChecked());
        QVERIFY(!dialog()->CheckBox1->isChecked());
        QVERIFY(!dialog()->CheckBox2->isChecked());
        QVERIFY(!dialog()->CheckBox3->isChecked());
        QVERIFY(dialog()->CheckBox4->isChecked());
        QVERIFY(dialog()->RadioButton8->isChecked());
        QCOMPARE(dialog()->TrackBar1->value(), 300);
        QCOMPARE(dialog()->SpinEdit1->value(), 40);
        QCOMPARE(dialog()->SpinEdit2->value(), 20);
        QCOMPARE(dialog()->SpinEdit3->value(), 40);
        QCOMPARE(TForm11::colourName(dialog()->ColorBox1), QStringLiteral("clNavy"));
        QCOMPARE(TForm11::colourName(dialog()->ColorBox2), QStringLiteral("clCream"));
    }

    // Escape closes the dialog as its close box does, wherever the focus is in it: what was
    // previewed stays for this run, the settings file is as it was.
    void escapeClosesWithoutSaving()
    {
        // The dialog is reopened for each control, so Escape is tried with the focus on a spin
        // box, a colour box, a check box, a radio button, the slider and the save button in turn.
        const QList<QWidget *> focused = {dialog()->SpinEdit1, dialog()->ColorBox1, dialog()->CheckBox2,
                                          dialog()->RadioButton2, dialog()->TrackBar1, dialog()->BitBtn1};
        for (QWidget *w : focused) {
            openDialog();
            QApplication::setActiveWindow(dialog());
            // The waw starts clear under kFile, so the click sets it; the same value must survive
            // Escape while the file stays as kFile.
            dialog()->CheckBox1->click();   // previews the waw on the main window
            const bool waw = dialog()->CheckBox1->isChecked();
            QCOMPARE(Unit1::waw, waw);
            w->setFocus();
            QTest::keyClick(w, Qt::Key_Escape);
            QVERIFY2(!dialog()->isVisible(), qPrintable(w->objectName()));
            QCOMPARE(Unit1::waw, waw);
            QCOMPARE(fileLines(), kFile);
        }
    }

    void hintsOfTheChoices()
    {
        // The hint consists of a heading line followed by 29 lines, one per place, giving 30 lines
        // in all.
        const QStringList joined = dialog()->RadioButton7->toolTip().split(QLatin1Char('\n'));
        QCOMPARE(joined.size(), 30);
        QCOMPARE(joined[0], QStringLiteral("هناك 29 موضع وهي على الترتيب :"));
        QCOMPARE(joined[1], QStringLiteral("البقرة 246"));
        QCOMPARE(joined[20], QStringLiteral("ص 62"));
        QCOMPARE(joined[29], QStringLiteral("الزلزلة 3"));
        QCOMPARE(dialog()->RadioButton9->toolTip(),
                 QStringLiteral("المواضع الأربعة لما الإستفهامية التي نقصدها هي:\nسورة النساء الآية 78\n"
                                "سورة الكهف الآية 49\nسورة الفرقان الآية 7\nسورة المعارج الآية 36"));
        // CheckBox3 shares its hint with CheckBox2 of the Ikhtiyar_Souar window, which
        // checkBoxesPreview shows is driven by CheckBox3.
        QCOMPARE(dialog()->CheckBox3->toolTip(), form->windows.Ikhtiyar_Souar->CheckBox2->toolTip());
    }

    // The waw box reads line 1 as the start-up does: merged unless the line is "0".
    void wawBoxFollowsTheStartUp_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("merged");
        QTest::newRow("-1") << "-1" << true;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("1") << "1" << true;
        QTest::newRow("text") << "yes" << true;
    }
    void wawBoxFollowsTheStartUp()
    {
        QFETCH(QString, line);
        QFETCH(bool, merged);
        QStringList file = kFile;
        file[1] = line;
        startQueued(file);
        // The start-up result is checked first, then the dialog must read the same line the same
        // way.
        QCOMPARE(Unit1::waw, merged);
        openDialog();
        QCOMPARE(dialog()->CheckBox1->isChecked(), merged);
    }

    void orthographyAndMaChoicesPreview()
    {
        openDialog();
        // Each orthography button checks its menu action and sets the corpus orthography; Panel2
        // is enabled after RadioButton1 and RadioButton6 and disabled after RadioButton3 and
        // RadioButton5.
        dialog()->RadioButton1->click();
        QVERIFY(form->N4->isChecked());
        QCOMPARE(form->corpusRef().orthography, Orthography::First);
        QVERIFY(dialog()->Panel2->isEnabled());
        dialog()->RadioButton3->click();
        QVERIFY(form->N137->isChecked());
        QCOMPARE(form->corpusRef().orthography, Orthography::Modern);
        QVERIFY(!dialog()->Panel2->isEnabled());
        dialog()->RadioButton5->click();
        QVERIFY(form->N141->isChecked());
        QVERIFY(!dialog()->Panel2->isEnabled());
        dialog()->RadioButton6->click();
        QVERIFY(form->_N4->isChecked());
        QCOMPARE(form->corpusRef().orthography, Orthography::Dotless);
        QVERIFY(dialog()->Panel2->isEnabled());
        dialog()->RadioButton4->click();
        QVERIFY(form->N140->isChecked());
        // The orthography menu, opened under a modern orthography, left its "ma" items
        // disabled; the dialog's choices still reach them under another orthography.
        dialog()->RadioButton3->click();
        // Emitting aboutToShow runs the menu's update without opening it; under RadioButton3's
        // orthography this leaves N267 disabled.
        emit form->N44->aboutToShow();
        QVERIFY(!form->N267->isEnabled());
        dialog()->RadioButton4->click();

        // N267 was disabled by the menu above, yet the dialog's choice still checks it and sets
        // the variant.
        dialog()->RadioButton7->click();
        QVERIFY(form->N267->isChecked());
        QCOMPARE(form->corpusRef().maVariant, MaVariant::Joined);
        dialog()->RadioButton9->click();
        QVERIFY(form->N270->isChecked());
        QCOMPARE(form->corpusRef().maVariant, MaVariant::Stored);
        // None of the previews wrote the file.
        QCOMPARE(fileLines(), kFile);
    }

    void checkBoxesPreview()
    {
        openDialog();
        // Each box is clicked twice; CheckBox1–3 start clear under kFile and CheckBox4 starts
        // checked, so the first click of CheckBox4 turns the basmala off.
        dialog()->CheckBox1->click();
        QVERIFY(Unit1::waw);
        dialog()->CheckBox1->click();
        QVERIFY(!Unit1::waw);

        dialog()->CheckBox2->click();
        QVERIFY(form->ListBox1->isVisible());
        QVERIFY(form->N171->isChecked());
        QVERIFY(form->N6->isVisible());
        dialog()->CheckBox2->click();
        QVERIFY(!form->ListBox1->isVisible());
        QVERIFY(!form->N171->isChecked());

        dialog()->CheckBox3->click();
        QVERIFY(form->snapshot().modernPages);
        QVERIFY(form->windows.Ikhtiyar_Souar->CheckBox2->isChecked());
        dialog()->CheckBox3->click();
        QVERIFY(!form->snapshot().modernPages);

        dialog()->CheckBox4->click();
        QVERIFY(!form->N286->isChecked());
        QVERIFY(!form->corpusRef().basmalaInserted);
        dialog()->CheckBox4->click();
        QVERIFY(form->N286->isChecked());
        QVERIFY(form->corpusRef().basmalaInserted);
        QCOMPARE(fileLines(), kFile);
    }

    void sizesColoursAndHeightPreview()
    {
        openDialog();
        // Puts text into the display box so that a character's format can be checked; moving the
        // cursor one place reads the format of the first character, since charFormat gives the
        // format before the cursor.
        form->BitBtn3Click();  // text in the display box
        dialog()->SpinEdit1->setValue(55);
        QCOMPARE(form->RichEdit1->font().pointSize(), 55);
        QTextCursor c(form->RichEdit1->document());
        c.movePosition(QTextCursor::NextCharacter);
        QCOMPARE(int(c.charFormat().fontPointSize()), 55);
        dialog()->SpinEdit2->setValue(33);
        QCOMPARE(form->StringGrid1->font().pointSize(), 33);
        dialog()->SpinEdit3->setValue(77);
        QCOMPARE(form->StringGrid1->verticalHeader()->defaultSectionSize(), 77);

        // The colour boxes carry the settings name as item data; clMaroon must come out as (0x80,
        // 0, 0) both in the palette and in the text.
        const int maroon = dialog()->ColorBox1->findData(QStringLiteral("clMaroon"));
        QVERIFY(maroon >= 0);
        dialog()->ColorBox1->setCurrentIndex(maroon);
        QCOMPARE(Unit1::clkhat, QStringLiteral("clMaroon"));
        QCOMPARE(form->RichEdit1->palette().color(QPalette::Text), QColor(0x80, 0, 0));
        QCOMPARE(c.charFormat().foreground().color(), QColor(0x80, 0, 0));
        const int yellow = dialog()->ColorBox2->findData(QStringLiteral("clYellow"));
        dialog()->ColorBox2->setCurrentIndex(yellow);
        QCOMPARE(form->RichEdit1->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0));

        dialog()->TrackBar1->setValue(222);
        // Lets the height change take effect before it is read.
        QApplication::processEvents();
        QCOMPARE(form->RichEdit1->height(), 222);
        QCOMPARE(fileLines(), kFile);
    }

    // The colour boxes offer only colours the start-up keeps: a colour of one's own would
    // be replaced by the default at the next start.
    void colourBoxesOfferOnlyKeptColours()
    {
        // Every offered name must be known to Platform::colourFromName and must come through
        // Settings::repair unchanged in both colour lines.
        for (QComboBox *box : {dialog()->ColorBox1, dialog()->ColorBox2}) {
            QVERIFY(box->count() > 20);
            QVERIFY(!box->isEditable());
            for (int i = 0; i < box->count(); ++i) {
                const QString name = box->itemData(i).toString();
                QVERIFY2(Platform::colourFromName(name).isValid(), qPrintable(name));
                // Fresh defaults for each item, so the colour lines are the only ones that differ.
                QStringList lines = Settings::defaults();
                lines[Settings::TextColour] = lines[Settings::BackColour] = name;
                QVERIFY(Settings::repair(lines));
                QCOMPARE(lines[Settings::TextColour], name);
                QCOMPARE(lines[Settings::BackColour], name);
            }
        }
    }

    void saveWritesTheControlsAndKeepsTheLastVerse()
    {
        openDialog();
        dialog()->RadioButton2->click();          // Hafs
        dialog()->CheckBox1->click();             // waw merged
        dialog()->CheckBox3->click();             // modern pages
        dialog()->CheckBox4->click();             // no basmala
        dialog()->RadioButton7->click();          // "ma" joined
        dialog()->SpinEdit1->setValue(50);
        dialog()->SpinEdit2->setValue(12);
        dialog()->SpinEdit3->setValue(25);
        dialog()->ColorBox1->setCurrentIndex(dialog()->ColorBox1->findData(QStringLiteral("clRed")));
        dialog()->ColorBox2->setCurrentIndex(dialog()->ColorBox2->findData(QStringLiteral("clWhite")));
        dialog()->TrackBar1->setValue(260);
        dialog()->BitBtn1->click();
        const QStringList saved = {"2", "-1", "0", "-1", "260", "50", "12", "25", "clRed", "clWhite", "77", "5", "1", "0"};
        QCOMPARE(fileLines(), saved);
        QVERIFY(!dialog()->isVisible());
        // A successful save shows no box.
        QVERIFY(QueuedAnswers::takeShown().isEmpty());
        // The program's exit saves the lines in force, the dialog's among them.
        form->close();
        const QStringList atExit = fileLines();
        QCOMPARE(atExit.mid(0, 10), saved.mid(0, 10));
        QCOMPARE(atExit.mid(12), saved.mid(12));
    }

    void defaultsSaveOnlyTheHeightAtOnce()
    {
        QueuedAnswers::setCancelUnqueued(true);
        openDialog();
        // BitBtn3 previews the defaults on the main window but writes only the display height
        // (151) to the file at once; every other line stays as in kFile until the save.
        dialog()->BitBtn3->click();
        QStringList expected = kFile;
        expected[Settings::DisplayHeight] = QStringLiteral("151");
        QCOMPARE(fileLines(), expected);
        QVERIFY(form->N4->isChecked());
        QVERIFY(form->N270->isChecked());
        QVERIFY(!Unit1::waw);
        QVERIFY(form->ListBox1->isVisible());
        QVERIFY(form->snapshot().modernPages);
        QVERIFY(!form->N286->isChecked());
        QCOMPARE(form->RichEdit1->font().pointSize(), 28);
        QCOMPARE(form->StringGrid1->font().pointSize(), 15);
        QCOMPARE(form->StringGrid1->verticalHeader()->defaultSectionSize(), 30);
        // The default text colour clGreen is (0, 0x80, 0), and clWindow follows the application
        // palette's base colour.
        QCOMPARE(form->RichEdit1->palette().color(QPalette::Text), QColor(0, 0x80, 0));
        QCOMPARE(form->RichEdit1->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
        QApplication::processEvents();
        QCOMPARE(form->RichEdit1->height(), 151);

        dialog()->BitBtn1->click();
        QCOMPARE(fileLines(), (QStringList{"1", "0", "-1", "-1", "151", "28", "15", "30", "clGreen", "clWindow", "77", "5",
                                           "3", "0"}));
        QVERIFY(QueuedAnswers::takeShown().isEmpty());
    }

    void aFailedSaveIsToldAndTheDialogStays_data()
    {
        // What stands in the settings file's place: nothing can replace a folder, and no
        // write goes through a link (here to a file of the user's out of the data folder,
        // or to one not made yet).
        QTest::addColumn<QString>("inPlace");
        // An empty value puts a folder in the file's place; the others put a link there, to
        // notes.txt, which exists, or to new.txt, which is never made.
        QTest::newRow("a folder") << QString();
        QTest::newRow("a link to a file") << QStringLiteral("notes.txt");
        QTest::newRow("a link leading nowhere") << QStringLiteral("new.txt");
    }
    void aFailedSaveIsToldAndTheDialogStays()
    {
        QFETCH(QString, inPlace);
        openDialog();
        const QString outside = home->filePath(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(outside));
        QFile notes(outside + QStringLiteral("/notes.txt"));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("my own notes\r\n");
        notes.close();
        // The real settings file is removed first, so the folder or the link can take its path.
        QVERIFY(QFile::remove(Settings::filePath()));
        if (inPlace.isEmpty())
            QVERIFY(QDir().mkdir(Settings::filePath()));
        else
            QVERIFY(QFile::link(outside + QLatin1Char('/') + inPlace, Settings::filePath()));
        QueuedAnswers::message();
        dialog()->BitBtn1->click();
        // Exactly one box must have been shown, with the save-failure text; for a link it also
        // ends with the line saying the file is a link and was left alone.
        const QList<QueuedAnswers::Shown> shown = QueuedAnswers::takeShown();
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown[0].text.startsWith(QStringLiteral("تعذر حفظ ملف الإعدادات")));
        // A link is named as such: the user can tell why.
        QCOMPARE(shown[0].text.endsWith(QStringLiteral("\nهذا الملف رابط رمزي فتُرك كما هو")), !inPlace.isEmpty());
        // The dialog stays open, and whatever stood in the file's place is left as it was.
        QVERIFY(dialog()->isVisible());
        if (inPlace.isEmpty())
            QVERIFY(QFileInfo(Settings::filePath()).isDir());
        else
            QVERIFY(QFileInfo(Settings::filePath()).isSymLink());
        // The outside folder still holds only notes.txt with its original bytes, so no write went
        // through either link and new.txt was not created.
        QCOMPARE(QDir(outside).entryList(QDir::Files), QStringList{QStringLiteral("notes.txt")});
        QVERIFY(notes.open(QIODevice::ReadOnly));
        QCOMPARE(notes.readAll(), QByteArray("my own notes\r\n"));
    }

    void aFailedSliderSaveIsToldAndTheSliderStays()
    {
        QVERIFY(QFile::remove(Settings::filePath()));
        // A folder at the settings path makes the slider's save fail as well.
        QVERIFY(QDir().mkdir(Settings::filePath()));
        QueuedAnswers::message();
        bool stayed = false;
        // The callback runs when a modal window appears; stayed records the slider's visibility
        // right after the failed save, and closing every modal window ends its loop so that
        // trigger() returns.
        onModal([&](QWidget *w) {
            auto *slider = qobject_cast<Ttawsi3a *>(w);
            if (slider) {
                slider->TrackBar1->setValue(200);
                slider->BitBtn1->click();
                stayed = slider->isVisible();
            }
            w->close();
        });
        form->N211->trigger();
        QVERIFY(stayed);
        const QList<QueuedAnswers::Shown> shown = QueuedAnswers::takeShown();
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown[0].text.startsWith(QStringLiteral("تعذر حفظ ملف الإعدادات")));
    }

    void sliderSetsAndSavesTheHeight()
    {
        QAction *item = form->findChild<QAction *>(QStringLiteral("N211"));
        QVERIFY(item);
        // With the slider at its maximum, the display box is expected to be 175 pixels shorter
        // than the primary screen, e.g. 905 on a screen 1080 high.
        const int top = QGuiApplication::primaryScreen()->geometry().height() - 175;
        bool modal = false;
        int shownAt = 0, heightAtTop = 0;
        onModal([&](QWidget *w) {
            auto *slider = qobject_cast<Ttawsi3a *>(w);
            // Any other modal window is closed so that it cannot block the test.
            if (!slider) {
                w->close();
                return;
            }
            modal = slider->isModal();
            shownAt = slider->TrackBar1->value();
            slider->TrackBar1->setValue(slider->TrackBar1->maximum());
            QApplication::processEvents();
            heightAtTop = form->RichEdit1->height();
            slider->BitBtn1->click();
        });
        item->trigger();
        QVERIFY(modal);
        // The slider opens at kFile's display height, 300.
        QCOMPARE(shownAt, 300);
        QCOMPARE(heightAtTop, top);
        QStringList expected = kFile;
        expected[Settings::DisplayHeight] = QString::number(top);
        // Only the display-height line changes; the rest of the file stays as in kFile.
        QCOMPARE(fileLines(), expected);
        QVERIFY(!form->windows.tawsi3a->isVisible());
    }
};

QTEST_MAIN(TestStartSettings)
#include "tst_startsettings.moc"
