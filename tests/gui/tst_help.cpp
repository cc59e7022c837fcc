// The help menu and the small commands beside it: the manual written as a PDF and opened or
// saved under a name, the web page, the calculator, and the letters of the letters box handed
// to the item list.
#include "ItemListWindow.h"
#include "Manual.h"
#include "SaveDialog.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QRadioButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QTextLayout>
#include <QUrl>

#include <algorithm>

#include "MainWindowTest.h"
#include "Modal.h"

namespace {

// Stands in for the desktop: records the addresses it is asked to open.
class UrlSink : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened.append(url); }
};

// Counts the times a window is shown and closes it at once (a modal one returns from exec).
class ShowSpy : public QObject
{
public:
    int shows = 0;
    bool eventFilter(QObject *obj, QEvent *e) override
    {
        if (e->type() == QEvent::Show) {
            ++shows;
            auto *w = static_cast<QWidget *>(obj);
            QTimer::singleShot(0, w, [w] { w->close(); });
        }
        return false;
    }
};

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The streams of a PDF file, inflated when they are compressed.
QList<QByteArray> pdfStreams(const QByteArray &pdf)
{
    QList<QByteArray> out;
    static const QRegularExpression start(QStringLiteral("[^d]stream\\r?\\n"));
    QRegularExpressionMatchIterator it = start.globalMatch(QString::fromLatin1(pdf));
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const int from = int(m.capturedEnd());
        const int to = int(pdf.indexOf("endstream", from));
        if (to < 0)
            break;
        const QByteArray raw = pdf.mid(from, to - from);
        QByteArray sized("\x00\x10\x00\x00", 4);  // a size hint for qUncompress
        const QByteArray inflated = qUncompress(sized + raw);
        out.append(inflated.isEmpty() ? raw : inflated);
    }
    return out;
}

// The Arabic letters (U+0621..U+064A) that the PDF's ToUnicode maps give back for its glyphs.
QSet<int> mappedArabicLetters(const QByteArray &pdf)
{
    QSet<int> letters;
    static const QRegularExpression hex(QStringLiteral("<([0-9A-Fa-f]{4})>"));
    for (const QByteArray &s : pdfStreams(pdf)) {
        if (!s.contains("begincmap"))
            continue;
        QRegularExpressionMatchIterator it = hex.globalMatch(QString::fromLatin1(s));
        while (it.hasNext()) {
            const int code = it.next().captured(1).toInt(nullptr, 16);
            if (code >= 0x0621 && code <= 0x064A)
                letters.insert(code);
        }
    }
    return letters;
}

// The faces a PDF file's text is drawn in: the font programs it embeds, by family and weight.
QList<QFont> embeddedFaces(const QByteArray &pdf)
{
    QList<QFont> faces;
    for (const QByteArray &s : pdfStreams(pdf)) {
        const QRawFont font(s, 1000);
        if (!font.isValid())
            continue;
        QFont face(font.familyName());
        face.setWeight(QFont::Weight(font.weight()));
        face.setStyle(font.style());
        faces.append(face);
    }
    return faces;
}

// The widest blank between the inked parts of a text set right to left in a face, as a reader
// sees it: inside a word, where a letter that does not join the next one (ا, د, ر, و) ends and
// the next begins.
qreal widestBlank(const QString &text, const QFont &face)
{
    QTextLayout layout(text, face);
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QList<std::pair<qreal, qreal>> inked;  // left and right ends of each glyph's ink
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const QRectF ink = run.rawFont().boundingRect(glyphs[i]);
            if (!ink.isEmpty())
                inked.append({positions[i].x() + ink.left(), positions[i].x() + ink.right()});
        }
    }
    std::sort(inked.begin(), inked.end());
    qreal widest = 0;
    qreal reached = inked.isEmpty() ? 0 : inked.first().second;
    for (const auto &[left, right] : inked) {
        widest = std::max(widest, left - reached);
        reached = std::max(reached, right);
    }
    return widest;
}

// A PDF document with pages, its fonts embedded with a way back to the Arabic text.
void checkManualPdf(const QByteArray &pdf)
{
    QVERIFY(pdf.startsWith("%PDF-1."));
    QVERIFY(pdf.trimmed().endsWith("%%EOF"));
    QVERIFY(pdf.size() > 10000);
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    QVERIFY(QString::fromLatin1(pdf).count(page) >= 1);
    QVERIFY(pdf.contains("/FontFile2"));
    QVERIFY(pdf.contains("/ToUnicode"));
    // The text is Arabic: its glyphs map back to many Arabic letters (the shaped forms
    // that join their neighbours may map only as a whole, so not every letter shows).
    QVERIFY(mappedArabicLetters(pdf).size() >= 10);
}

// The text of a PDF file as a PDF text tool gives it, as a user's copy would: mutool (of
// mupdf-tools) reads the fonts' character maps only, pdftotext (of poppler-utils) takes a
// span's actual text where it has one. The bidirectional format marks the tools put around
// runs are turned into blanks and blanks run together. pdftotext takes a full stop, colon or
// comma after an Arabic word for a left-to-right run with the blank before it (a separate
// matter from the words themselves): such a run is put back in the order it was typed.
QString extractedText(const QString &tool, const QString &path, QString &error)
{
    QProcess process;
    if (tool == QLatin1String("mutool"))
        process.start(tool, {QStringLiteral("draw"), QStringLiteral("-F"), QStringLiteral("txt"), path});
    else
        process.start(tool, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        error = tool + QStringLiteral(" did not extract the text: ") + process.errorString();
        return QString();
    }
    QString text = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression separatorRun(QStringLiteral("\\x{202A}( *)([.:\\x{060C}])\\x{202C}"));
    text.replace(separatorRun, QStringLiteral("\\2\\1"));
    static const QRegularExpression formatMarks(QStringLiteral("[\\x{200E}\\x{200F}\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]"));
    text.replace(formatMarks, QStringLiteral(" "));
    return text.simplified();
}

// Whether a PDF file is sound as a PDF checker reads it (qpdf): its cross-reference table
// points at its objects and its streams are as long as they say.
void checkPdfStructure(const QString &path)
{
    QProcess qpdf;
    qpdf.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), path});
    QVERIFY2(qpdf.waitForFinished(60000) && qpdf.exitStatus() == QProcess::NormalExit,
             qPrintable(QStringLiteral("qpdf did not run: ") + qpdf.errorString()));
    const QByteArray said = qpdf.readAllStandardOutput() + qpdf.readAllStandardError();
    QVERIFY2(qpdf.exitCode() == 0, said.constData());
    QVERIFY2(!said.contains("WARNING"), said.constData());
}

} // namespace

class TestHelp : public MainWindowTest
{
    Q_OBJECT

    UrlSink sink;
    QByteArray oldPath;

    QString manualPath() const { return home->path() + QStringLiteral("/ririr_i2.5/DAZ.pdf"); }

    // A small letters box: three letter lines between the two rules.
    void fillLettersBox(const QStringList &lines)
    {
        form->ListBox1->clear();
        form->ListBox1->addItems(lines);
    }
    static QStringList lettersBox()
    {
        return {QStringLiteral("--- الحروف"), QStringLiteral(" 003 = ب"), QStringLiteral(" 002 = ت"),
                QStringLiteral(" 001 = ث"), QStringLiteral(" ---------")};
    }

private slots:
    void initTestCase()
    {
        for (const char *scheme : {"file", "http", "https"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), &sink, "open");
        oldPath = qgetenv("PATH");
    }
    void cleanupTestCase()
    {
        for (const char *scheme : {"file", "http", "https"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    void init()
    {
        sink.opened.clear();
        startQueued();
    }
    void cleanup()
    {
        form.reset();
        qputenv("PATH", oldPath);
        QueuedAnswers::setCancelUnqueued(false);
    }

    void helpMenuItems()
    {
        QMenu *help = form->findChild<QMenu *>(QStringLiteral("N150"));
        QVERIFY(help);
        QStringList names;
        for (QAction *a : help->actions())
            names.append(a->isSeparator() ? QStringLiteral("-") : a->objectName());
        QCOMPARE(names, (QStringList{"N27", "N152", "N153", "-", "N154", "N108"}));
        const struct { const char *name; QKeySequence key; } keys[] = {
            {"N27", QKeySequence(Qt::CTRL | Qt::Key_K)},       {"N152", QKeySequence(Qt::CTRL | Qt::Key_S)},
            {"N153", QKeySequence(Qt::CTRL | Qt::Key_D)},      {"N154", QKeySequence(Qt::CTRL | Qt::Key_E)},
            {"N82", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_W)}};
        for (const auto &k : keys) {
            QAction *a = form->findChild<QAction *>(QLatin1String(k.name));
            QVERIFY2(a, k.name);
            QCOMPARE(a->shortcut(), k.key);
        }
        // The calculator stands right before the notebook in the tools menu.
        const QList<QAction *> tools = form->N12->actions();
        QCOMPARE(tools.indexOf(form->N82) + 1, tools.indexOf(form->N47));
    }

    void manualIsWrittenAsAPdfAndOpened()
    {
        form->N27->trigger();
        QCOMPARE(sink.opened, QList<QUrl>{QUrl::fromLocalFile(manualPath())});
        const QByteArray first = bytesOf(manualPath());
        checkManualPdf(first);
        // Again: the file is written anew and opened again.
        QVERIFY(QFile::remove(manualPath()));
        form->N27->trigger();
        QCOMPARE(sink.opened.size(), 2);
        QVERIFY(QFileInfo(manualPath()).isFile());
        QVERIFY(QueuedAnswers::takeShown().isEmpty());
    }

    // The manual's text can be searched and copied: each text tool gives back every word of
    // the guide as it was typed (a ligature, one glyph for two letters such as lam with alef,
    // as its letters; a mark after its letter) and, where a paragraph is Arabic only, its
    // sentences. The file is a sound PDF after the text is mended in it.
    void manualTextReadsBack_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::newRow("mutool") << "mutool";
        QTest::newRow("pdftotext") << "pdftotext";
    }
    void manualTextReadsBack()
    {
        QFETCH(QString, tool);
        form->N27->trigger();
        checkPdfStructure(manualPath());
        QString error;
        const QString text = extractedText(tool, manualPath(), error);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        QString presentationForms;  // joined forms and ligatures instead of letters
        for (const QChar ch : text)
            if ((ch.unicode() >= 0xFB00 && ch.unicode() <= 0xFDFF) || (ch.unicode() >= 0xFE70 && ch.unicode() <= 0xFEFF))
                presentationForms += ch;
        QCOMPARE(presentationForms, QString());

        // Every word as often as the guide has it, and no other.
        const QString guide = Manual::text();
        static const QRegularExpression word(QStringLiteral("[\\x{0621}-\\x{0652}\\x{0670}]+"));
        QHash<QString, int> inGuide, inText;
        for (auto it = word.globalMatch(guide); it.hasNext();)
            ++inGuide[it.next().captured()];
        for (auto it = word.globalMatch(text); it.hasNext();)
            ++inText[it.next().captured()];
        QVERIFY(inGuide.size() > 200);
        QStringList differing;
        for (auto it = inGuide.cbegin(); it != inGuide.cend(); ++it)
            if (inText.value(it.key()) != it.value())
                differing.append(it.key());
        for (auto it = inText.cbegin(); it != inText.cend(); ++it)
            if (!inGuide.contains(it.key()))
                differing.append(it.key());
        QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QLatin1Char(' '))));

        // The sentences of the paragraphs without Latin letters or parentheses (lines mixing
        // both directions come out in the tool's own order).
        static const QRegularExpression mixed(QStringLiteral("[A-Za-z()]"));
        static const QRegularExpression sentenceEnd(QStringLiteral("(?<=[.:،؟]) "));
        int sentences = 0;
        for (QString line : guide.split(QLatin1Char('\n'))) {
            line = line.trimmed();
            for (const char *mark : {"# ", "## ", "- "})
                if (line.startsWith(QLatin1String(mark)))
                    line = line.mid(int(qstrlen(mark)));
            if (line.isEmpty() || line.contains(mixed))
                continue;
            for (const QString &sentence : line.split(sentenceEnd)) {
                QVERIFY2(text.contains(sentence.simplified()), qPrintable(sentence));
                ++sentences;
            }
        }
        QVERIFY(sentences > 40);
    }

    // The letters of a word sit close: in each face the manual's Arabic is set in, no word of
    // the guide shows a blank of two thirds of a word space or more between its letters, so
    // that a letter after one that does not join it is not taken for the start of a new word.
    void manualWordsAreSetWhole()
    {
        form->N27->trigger();
        static const QRegularExpression word(QStringLiteral("[\\x{0621}-\\x{0652}\\x{0670}]+"));
        QStringList words;
        for (auto it = word.globalMatch(Manual::text()); it.hasNext();)
            words.append(it.next().captured());
        words.removeDuplicates();
        int arabicFaces = 0;
        for (QFont face : embeddedFaces(bytesOf(manualPath()))) {
            if (!QRawFont::fromFont(face).supportsCharacter(QChar(0x0628)))
                continue;  // a face of the Latin names and keys
            ++arabicFaces;
            face.setPixelSize(1000);
            face.setHintingPreference(QFont::PreferNoHinting);
            const qreal space = QFontMetricsF(face).horizontalAdvance(QLatin1Char(' '));
            // Two words apart, as a reader sees them.
            QVERIFY(widestBlank(QStringLiteral("رسم آخر"), face) > space * 2 / 3);
            QStringList apart;
            for (const QString &w : std::as_const(words))
                if (widestBlank(w, face) >= space * 2 / 3)
                    apart.append(w);
            const QString named = face.family() + (face.bold() ? QStringLiteral(" bold: ") : QStringLiteral(": "));
            QVERIFY2(apart.isEmpty(), qPrintable(named + apart.join(QLatin1Char(' '))));
        }
        QCOMPARE(arabicFaces, 2);  // the text and the headings' bold
    }

    // What stands where the manual goes is left as it is and nothing is opened; a link (to the
    // user's own file or to nothing) is named as one.
    void aManualThatCannotBeWrittenIsNotOpened_data()
    {
        QTest::addColumn<QString>("standing");
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a link to the user's file") << "link";
        QTest::newRow("a link to nothing") << "dangling";
    }
    void aManualThatCannotBeWrittenIsNotOpened()
    {
        QFETCH(QString, standing);
        const QString users = home->filePath(QStringLiteral("mine.pdf"));
        const QByteArray usersBytes("%PDF-1.4 the user's own\n");
        const bool link = standing != QLatin1String("folder");
        if (link) {
            QVERIFY(QDir().mkpath(QFileInfo(manualPath()).path()));
            if (standing == QLatin1String("link")) {
                QFile f(users);
                QVERIFY(f.open(QIODevice::WriteOnly));
                QCOMPARE(f.write(usersBytes), usersBytes.size());
            }
            QVERIFY(QFile::link(users, manualPath()));
        } else {
            QVERIFY(QDir().mkpath(manualPath()));
        }
        QueuedAnswers::message();
        form->N27->trigger();
        QString expected = QStringLiteral("تعذر إنشاء ملف كتيب تشغيل البرنامج\n\u2066") + manualPath()
                           + QStringLiteral("\u2069");
        if (link)
            expected += QStringLiteral("\nهذا الملف رابط رمزي فتُرك كما هو");
        QCOMPARE(QueuedAnswers::takeShown(),
                 (QList<QueuedAnswers::Shown>{{QueuedAnswers::Box::Message, expected}}));
        QVERIFY(sink.opened.isEmpty());
        if (!link) {
            QVERIFY(QFileInfo(manualPath()).isDir());
            return;
        }
        QCOMPARE(QFileInfo(manualPath()).symLinkTarget(), users);
        if (standing == QLatin1String("link"))
            QCOMPARE(bytesOf(users), usersBytes);
        else
            QVERIFY(!QFileInfo::exists(users));
    }

    void withoutAHomeTheManualGoesToATemporaryFolder()
    {
        qputenv("HOME", "");
        form->N27->trigger();
        QCOMPARE(sink.opened.size(), 1);
        const QString path = sink.opened[0].toLocalFile();
        QVERIFY(path.startsWith(QDir::tempPath() + QStringLiteral("/zilmora-")));
        checkManualPdf(bytesOf(path));
        QVERIFY(!QFileInfo::exists(manualPath()));
        QDir(QFileInfo(path).path()).removeRecursively();
    }

    void manualSavedUnderAName_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("written");
        QTest::newRow("no extension") << "guide" << "guide.pdf";
        QTest::newRow("with .pdf") << "guide.pdf" << "guide.pdf.pdf";
    }
    void manualSavedUnderAName()
    {
        QFETCH(QString, given);
        QFETCH(QString, written);
        QueuedAnswers::save(home->filePath(given));
        form->N152->trigger();
        QCOMPARE(QueuedAnswers::takeShown(),
                 (QList<QueuedAnswers::Shown>{{QueuedAnswers::Box::Save, QStringLiteral("Pdf|*.pdf")}}));
        checkManualPdf(bytesOf(home->filePath(written)));
        QVERIFY(sink.opened.isEmpty());
    }

    void savingTheManualWhereItCannotBeWrittenIsTold()
    {
        QueuedAnswers::save(home->filePath(QStringLiteral("missing/guide")));
        QueuedAnswers::message();
        form->N152->trigger();
        const QList<QueuedAnswers::Shown> shown = QueuedAnswers::takeShown();
        QCOMPARE(shown.size(), 2);
        QVERIFY(shown[1].text.startsWith(QStringLiteral("تعذر حفظ الملف")));
    }

    // A desktop that opens nothing (no handler, no xdg-open on the PATH): the manual is still
    // written and the user is told where it is; for the web page, its address.
    void nothingOpensIt_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("told");
        QTest::newRow("manual") << "N27"
                                << QStringLiteral("تعذر فتح كتيب تشغيل البرنامج بعارض ملفات PDF\nالكتيب محفوظ في الملف\n")
                                       + QChar(0x2066) + QStringLiteral("{manual}") + QChar(0x2069);
        QTest::newRow("web page") << "N153"
                                  << QStringLiteral("تعذر فتح صفحة البرنامج\nعنوانها\n") + QChar(0x2066)
                                         + QStringLiteral("https://zilmora.org") + QChar(0x2069);
    }
    void nothingOpensIt()
    {
        QFETCH(QString, item);
        QFETCH(QString, told);
        told.replace(QStringLiteral("{manual}"), manualPath());
        const QString emptyBin = home->filePath(QStringLiteral("bin"));
        QVERIFY(QDir().mkpath(emptyBin));
        qputenv("PATH", emptyBin.toLocal8Bit());
        struct NoHandler {
            QObject *sink;
            NoHandler(QObject *s) : sink(s)
            {
                for (const char *scheme : {"file", "http", "https"})
                    QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
            }
            ~NoHandler()
            {
                for (const char *scheme : {"file", "http", "https"})
                    QDesktopServices::setUrlHandler(QLatin1String(scheme), sink, "open");
            }
        } noHandler(&sink);
        QueuedAnswers::message();
        form->findChild<QAction *>(item)->trigger();
        QCOMPARE(QueuedAnswers::takeShown(), (QList<QueuedAnswers::Shown>{{QueuedAnswers::Box::Message, told}}));
        if (item == QLatin1String("N27"))
            checkManualPdf(bytesOf(manualPath()));
    }

    void webPageIsOpened()
    {
        form->N153->trigger();
        QCOMPARE(sink.opened.size(), 1);
        QCOMPARE(sink.opened[0].scheme(), QStringLiteral("https"));
        QCOMPARE(sink.opened[0].toString(), QString::fromLatin1(TForm1::kWebPage));
    }

    // The first calculator of the list found on the PATH is started; none: a message.
    void calculator_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("started");
        QTest::newRow("gnome first") << QStringList{"xcalc", "gnome-calculator"} << "gnome-calculator";
        QTest::newRow("kcalc before xcalc") << QStringList{"xcalc", "kcalc"} << "kcalc";
        QTest::newRow("only xcalc") << QStringList{"xcalc"} << "xcalc";
        QTest::newRow("none") << QStringList{} << "";
    }
    void calculator()
    {
        QFETCH(QStringList, installed);
        QFETCH(QString, started);
        const QString bin = home->filePath(QStringLiteral("bin"));
        QVERIFY(QDir().mkpath(bin));
        for (const QString &name : installed) {
            QFile script(bin + QLatin1Char('/') + name);
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write("#!/bin/sh\n: > \"" + home->filePath(QStringLiteral("started-")).toUtf8() + name.toUtf8() + "\"\n");
            script.close();
            script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        qputenv("PATH", bin.toLocal8Bit());
        if (started.isEmpty())
            QueuedAnswers::message();
        form->N82->trigger();
        if (started.isEmpty()) {
            const QList<QueuedAnswers::Shown> shown = QueuedAnswers::takeShown();
            QCOMPARE(shown.size(), 1);
            QCOMPARE(shown[0].box, QueuedAnswers::Box::Message);
            return;
        }
        QTRY_VERIFY(QFileInfo::exists(home->filePath(QStringLiteral("started-")) + started));
        for (const QString &name : installed)
            if (name != started)
                QVERIFY(!QFileInfo::exists(home->filePath(QStringLiteral("started-")) + name));
        QVERIFY(QueuedAnswers::takeShown().isEmpty());
    }

    void lettersGoToTheItemList()
    {
        TForm4 *list = form->windows.form4;
        ShowSpy spy;
        list->installEventFilter(&spy);
        list->appendAll({QStringLiteral("ت")});
        fillLettersBox(lettersBox());
        form->N92->trigger();  // only those not yet listed
        QCOMPARE(spy.shows, 1);
        QCOMPARE(list->items(), (QStringList{"ت", "ب", "ث"}));
        QVERIFY(!list->RadioButton2->isChecked());

        form->N90->trigger();  // cleared first, then every letter
        QCOMPARE(spy.shows, 2);
        QCOMPARE(list->items(), (QStringList{"ب", "ت", "ث"}));
        list->removeEventFilter(&spy);
    }

    // Without both rules around the letter lines there is nothing to add: the commands leave
    // the list as it is and do not show it.
    void lettersBoxWithoutItsRules_data()
    {
        QTest::addColumn<QStringList>("box");
        const QStringList full = lettersBox();
        QTest::newRow("no opening rule") << full.mid(1);
        QTest::newRow("no closing rule") << full.mid(0, full.size() - 1);
        QTest::newRow("rules swapped") << (QStringList{full.last()} + full.mid(1, 3) + QStringList{full.first()});
        QTest::newRow("empty") << QStringList{};
    }
    void lettersBoxWithoutItsRules()
    {
        QFETCH(QStringList, box);
        TForm4 *list = form->windows.form4;
        ShowSpy spy;
        list->installEventFilter(&spy);
        list->appendAll({QStringLiteral("كلمة")});
        fillLettersBox(box);
        form->N92->trigger();
        form->N90->trigger();
        QCOMPARE(spy.shows, 0);
        QCOMPARE(list->items(), QStringList{QStringLiteral("كلمة")});
        list->removeEventFilter(&spy);
        QVERIFY(QueuedAnswers::takeShown().isEmpty());
    }
};

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
