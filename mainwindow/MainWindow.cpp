/*
 * Builds and drives the main window: a search bar, the display box, an information bar with a
 * progress gauge, the letters box, a sort choice and a table of verses or surahs. The constructor
 * lays out the widgets, then builds the menus, and FormCreate then loads the settings and the
 * corpus, fills the verse table and writes the summary line. BitBtn3Click and BitBtn2Click switch
 * between the verse table and the surah table, setting Unit1::ayat, which most other methods read
 * to choose their columns. The corpus commands (orthography, waw, ma, basmala) change the shared
 * corpus and then call redisplay, which refills or recounts the table. An application-wide event
 * filter handles the function keys, Enter and the + - * focus keys.
 */
#include "MainWindow.h"

#include "Boxes.h"
#include "DisplayBox.h"
#include "Globals.h"
#include "LettersBox.h"
#include "LineLabel.h"
#include "MenuItems.h"
#include "MenuStates.h"
#include "NotebookWindow.h"
#include "Options.h"
#include "Platform.h"
#include "WindowPlacement.h"
#include "Settings.h"
#include "TRadioGroup.h"
#include "TStringGrid.h"
#include "TableRows.h"
#include "Tri.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Suffix of every window title, after the program name or the orthography words.
const QString kVersion = QStringLiteral(" - الإصدار 3.5");

// Button captions: the command on the first line, its key on the second.
QString twoLines(const QString &a, const QString &b) { return a + QLatin1Char('\n') + b; }

// The integer written by the digits of a cell, other characters skipped.
qint64 cellNumber(const QString &cell) { return Tri::numberall(cell); }

// The 114 surah labels, the widest texts of the verse table's surah column.
const QStringList &surahLabels()
{
    // Built on first use: one label per surah, taken at each surah's first verse, in the order of
    // kSurahFirstVerses.
    static const QStringList labels = [] {
        QStringList l;
        for (int first : Tri::kSurahFirstVerses)
            l.append(Tri::name_surah(first));
        return l;
    }();
    return labels;
}

const QStringList &surahNames()
{
    // Built on first use; entry k-1 holds the name of surah k, for k from 1 to Tri::kSurahs.
    static const QStringList names = [] {
        QStringList l;
        for (int k = 1; k <= Tri::kSurahs; ++k)
            l.append(Tri::surahName(k));
        return l;
    }();
    return names;
}

// What each column of a table layout must show whole besides its heading: the widest
// label, and for the number columns as many digits as their largest value has.
void setColumnSamples(TStringGrid *grid, bool verses)
{
    // The zeros stand for digit counts: three fit up to 999, five up to 99999, and the percentage
    // sample fits three whole digits and five decimals.
    const QString four = QStringLiteral("0000"), three = QStringLiteral("000"), five = QStringLiteral("00000");
    const QString percent = QStringLiteral("000.00000");
    // One entry per column, 0 to 8; an empty list asks nothing beyond the heading. Column 2 takes
    // the surah labels in the verse layout and the plain surah names in the surah layout.
    const QList<QStringList> samples = verses
        ? QList<QStringList>{{}, {four}, surahLabels(), {three}, {}, {three}, {four}, {percent}, {five}}
        : QList<QStringList>{{three}, {three}, surahNames(), {three}, {three}, {five}, {five}, {percent}, {five}};
    for (int col = 0; col < samples.size(); ++col)
        grid->setColumnSamples(col, samples[col]);
}

} // namespace

// The order of the steps matters: buildUi makes the table and boxes the menus connect to, and
// FormCreate checks items the build steps made, so it runs after all of them.
TForm1::TForm1(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setLayoutDirection(Qt::RightToLeft);
    Platform::installStyle();
    buildUi();
    buildMenus();
    buildDisplayMenus();
    buildLettersMenus();
    buildSearchMenus();
    buildSortMenus();
    buildGroupMenus();
    buildWindowMenus();
    buildCodeMenus();
    buildTableStatsMenus();
    buildToolMenus();
    buildHelpMenus();
    buildTypedMenus();
    buildTableMenus();
    buildExportMenus();
    buildWeightMenus();
    connectWeightPatterns();
    buildCodeTableMenus();
    // A shortcut sees what its menu would offer if opened now.
    for (QWidget *menus : {static_cast<QWidget *>(menuBar()), static_cast<QWidget *>(PopupMenu4),
                           static_cast<QWidget *>(PopupMenu6)})
        MenuStates::follow(menus);
    // The menus' keys work from the search box and the display box as from the table; the
    // boxes keep the keys of their own menus.
    MenuStates::giveWay(Edit1, PopupMenu6);
    MenuStates::giveWay(RichEdit1, PopupMenu4);
    FormCreate();
    // On the whole application, so eventFilter sees every key press before the widget it is sent
    // to; the destructor removes it.
    qApp->installEventFilter(this);
    // Every window of the program opens within the free area of its screen.
    WindowPlacement::install();
}

// The application-wide filter goes first, so no key reaches a window being torn down; the part
// filters are deleted here.
TForm1::~TForm1()
{
    qApp->removeEventFilter(this);
    qDeleteAll(m_partFilters);
    m_partFilters.clear();
}

// Object names repeat the member names. The buttons get the same minimum size, and the signals of
// the buttons, the table and the sort choice are connected to their commands at the end.
void TForm1::buildUi()
{
    setWindowTitle(QStringLiteral("Zilmora") + kVersion);
    auto *central = new QWidget(this);
    auto *outer = new QVBoxLayout(central);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->setSpacing(3);

    // Top to bottom: search bar, display box, information bar, letters box, sort choice, table.
    auto *searchBar = new QHBoxLayout;
    Edit1 = new QLineEdit(central);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // Same height as the buttons beside it.
    Edit1->setMinimumHeight(44);
    BitBtn1 = new QPushButton(central);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn5 = new QPushButton(central);
    BitBtn5->setObjectName(QStringLiteral("BitBtn5"));
    BitBtn3 = new QPushButton(central);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn2 = new QPushButton(central);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn4 = new QPushButton(central);
    BitBtn4->setObjectName(QStringLiteral("BitBtn4"));
    for (QPushButton *b : {BitBtn1, BitBtn5, BitBtn3, BitBtn2, BitBtn4}) {
        b->setMinimumHeight(44);
        b->setMinimumWidth(130);
        // A click leaves the keyboard focus where it was, so keys keep going to the table or the
        // search box.
        b->setFocusPolicy(Qt::NoFocus);
    }
    // The search button sits in a box of its own, with room for its options arrow.
    auto *searchButtonBox = new QWidget(central);
    auto *searchButtonLayout = new QHBoxLayout(searchButtonBox);
    searchButtonLayout->setContentsMargins(0, 0, 0, 0);
    searchButtonLayout->setSpacing(0);
    searchButtonLayout->addWidget(BitBtn1);
    // Stretch 1: the search box takes all the width the buttons leave.
    searchBar->addWidget(Edit1, 1);
    searchBar->addWidget(searchButtonBox);
    for (QPushButton *b : {BitBtn5, BitBtn3, BitBtn2, BitBtn4})
        searchBar->addWidget(b);
    outer->addLayout(searchBar);

    RichEdit1 = new DisplayBox(central);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    outer->addWidget(RichEdit1);

    auto *bar = new QHBoxLayout;
    Label2 = new LineLabel(central);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFrameShape(QFrame::StyledPanel);
    Label2->setMinimumHeight(28);
    Label2->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont lf = Label2->font();
    lf.setPointSize(12);
    lf.setBold(true);
    Label2->setFont(lf);
    Gauge1 = new QProgressBar(central);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setMaximumWidth(260);
    // Hidden at start; zubrani and bit hide it again after a command.
    Gauge1->hide();
    bar->addWidget(Label2, 1);
    bar->addWidget(Gauge1);
    outer->addLayout(bar);

    ListBox1 = new LettersBox(central);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    // A fixed height, so spare height goes to the table.
    ListBox1->setFixedHeight(kLettersBoxHeight);
    outer->addWidget(ListBox1);

    auto *sortBar = new QHBoxLayout;
    RadioGroup1 = new TRadioGroup(QStringLiteral("الترتيب حسب"), central);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    BitBtn6 = new QPushButton(QStringLiteral("عكس الترتيب"), central);
    BitBtn6->setObjectName(QStringLiteral("BitBtn6"));
    BitBtn6->setFocusPolicy(Qt::TabFocus);   // a click leaves the focus where it was
    sortBar->addWidget(RadioGroup1, 1);
    sortBar->addWidget(BitBtn6, 0, Qt::AlignBottom);
    outer->addLayout(sortBar);

    StringGrid1 = new TStringGrid(central);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    // Stretch 1: the table takes all the spare height.
    outer->addWidget(StringGrid1, 1);
    setCentralWidget(central);

    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm1::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TForm1::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TForm1::BitBtn5Click);
    // A new current row shows its text in the display box; releasing the mouse over a selection
    // totals it in tahdid.
    connect(StringGrid1, &TStringGrid::currentRowChanged, this, &TForm1::StringGrid1SelectCell);
    connect(StringGrid1, &TStringGrid::released, this, &TForm1::tahdid);
    connect(RadioGroup1, &TRadioGroup::clicked, this, &TForm1::RadioGroup1Click);
    connect(BitBtn6, &QPushButton::clicked, this, &TForm1::BitBtn6Click);
}

// Builds the orthography menu with its ma and basmala items, the display font items, the
// statistics and option items, the percentage kinds and the table's context menu. Several items
// are made here as actions of the window and are placed into menus by later build steps.
void TForm1::buildMenus()
{
    N44 = menuBar()->addMenu(QStringLiteral("اختيار رسم آخر للقرآن      "));
    N44->setObjectName(QStringLiteral("N44"));
    connect(N44, &QMenu::aboutToShow, this, &TForm1::N44Click);
    m_orthoGroup = new QActionGroup(this);
    // Each orthography item is an exclusive checkable item of m_orthoGroup that calls
    // orthographyClick with its own Orthography.
    auto ortho = [this](const char *name, const QString &caption, const QKeySequence &key, Orthography o) {
        auto *a = N44->addAction(caption);
        a->setObjectName(QLatin1String(name));
        a->setCheckable(true);
        a->setShortcut(key);
        m_orthoGroup->addAction(a);
        connectRadioItem(a, this, [this, o] { orthographyClick(o); });
        return a;
    };
    N4 = ortho("N4", QStringLiteral("القرآن الكريم حسب الرسم الأول"), QKeySequence(Qt::SHIFT | Qt::Key_F1), Orthography::First);
    _N4 = ortho("_N4", QStringLiteral("القرآن الكريم حسب الرسم الأول بدون تنقيط"),
                QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_X), Orthography::Dotless);
    N5 = ortho("N5", QStringLiteral("القرآن الكريم حسب رواية حفص"), QKeySequence(Qt::SHIFT | Qt::Key_F2), Orthography::Hafs);
    N140 = ortho("N140", QStringLiteral("القرآن الكريم حسب رواية حفص بدون تشكيل"),
                 QKeySequence(Qt::SHIFT | Qt::Key_F4), Orthography::HafsPlain);
    N137 = ortho("N137", QStringLiteral("القرآن الكريم حسب الرسم الإملائي الحديث"),
                 QKeySequence(Qt::SHIFT | Qt::Key_F3), Orthography::Modern);
    N141 = ortho("N141", QStringLiteral("القرآن الكريم حسب الرسم الإملائي الحديث بدون تشكيل"),
                 QKeySequence(Qt::SHIFT | Qt::Key_F5), Orthography::ModernPlain);
    // The default; FormCreate checks the stored orthography later.
    N4->setChecked(true);

    N44->addSeparator();
    m_maGroup = new QActionGroup(this);
    // Unlike the orthography items, these are connected after all three exist, with N270 as the
    // default.
    auto ma = [this](const char *name, const QString &caption, const QKeySequence &key) {
        auto *a = N44->addAction(caption);
        a->setObjectName(QLatin1String(name));
        a->setCheckable(true);
        a->setShortcut(key);
        m_maGroup->addAction(a);
        return a;
    };
    N267 = ma("N267", QStringLiteral("دمـج ما الإستفهامية"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_H));
    N268 = ma("N268", QStringLiteral("فصل ما الإستفهامية"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I));
    N270 = ma("N270", QStringLiteral("دمـج ما الإستفهامية الأربعة فقط"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_J));
    N270->setChecked(true);
    connectRadioItem(N267, this, [this] { N267Click(); });
    connectRadioItem(N268, this, [this] { N268Click(); });
    connectRadioItem(N270, this, [this] { N270Click(); });
    N44->addSeparator();
    N286 = N44->addAction(QStringLiteral("إدراج البسملة في بداية كل سُورة ما عدا سورة التوبة"));
    N286->setObjectName(QStringLiteral("N286"));
    N286->setCheckable(true);
    N286->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_K));
    connect(N286, &QAction::triggered, this, &TForm1::N286Click);

    // Letters box and display fonts: items of the display box's menu.
    N171 = new QAction(QStringLiteral("إظهار مربع الحروف"), this);
    N171->setObjectName(QStringLiteral("N171"));
    N171->setCheckable(true);
    // Checking or unchecking the letters box item lays the box area out again through amakin.
    connect(N171, &QAction::triggered, this, [this] { amakin(); });
    m_fontGroup = new QActionGroup(this);
    N103 = new QAction(QStringLiteral("الخط العثماني"), this);
    N172 = new QAction(QStringLiteral("الخط العادي وهو أحسن خط لتلوين كلمة البحث"), this);
    N189 = new QAction(QStringLiteral("بدون نقط"), this);
    N103->setObjectName(QStringLiteral("N103"));
    N172->setObjectName(QStringLiteral("N172"));
    N189->setObjectName(QStringLiteral("N189"));
    for (QAction *a : {N103, N172, N189}) {
        a->setCheckable(true);
        m_fontGroup->addAction(a);
    }
    // Hidden: fontStep checks it only for the dotless orthography, and its state tells fontStep to
    // leave the Kufi font.
    N189->setVisible(false);
    N103->setChecked(true);
    connectRadioItem(N103, this, [this] { N103Click(); });
    connectRadioItem(N172, this, [this] { N172Click(); });

    // Statistics menus (their commands arrive with the windows that show them).
    N6 = menuBar()->addAction(QStringLiteral("إحصاء حروف الجدول"));
    N6->setObjectName(QStringLiteral("N6"));
    buildWordMenus();

    // Option items whose checked state the option flags mirror (target null: no flag).
    auto option = [this](const char *name, const QString &caption, bool *target) {
        auto *a = new QAction(caption, this);
        a->setObjectName(QLatin1String(name));
        a->setCheckable(true);
        // Each toggle writes the new state into the Options flag, so the flag follows its item;
        // N274 has no flag and stands for hija and abjad both off.
        if (target)
            connect(a, &QAction::toggled, this, [target](bool on) { *target = on; });
        return a;
    };
    N280 = option("N280", QStringLiteral("الشيفرة بدل عدد الحروف"), &Options::N280);
    N184 = option("N184", QStringLiteral("تفعيل تعداد الحروف دون تكرار  (يخص الآيات والسُور)"), &Options::N184);
    auto *schemes = new QActionGroup(this);
    N274 = option("N274", QStringLiteral("كل الحروف مـفـصـلـة"), nullptr);
    hija = option("hija", QStringLiteral("الحروف الهجائية الـ 29 ( لا تخص الرسم الأول )"), &Options::hija);
    abjad = option("abjad", QStringLiteral("الحروف الأبجدية الـ 28"), &Options::abjad);
    for (QAction *a : {N274, hija, abjad})
        schemes->addAction(a);
    // Through the exclusive group this leaves hija and abjad unchecked, so Options::hija and
    // Options::abjad start false.
    N274->setChecked(true);

    auto *percent = new QActionGroup(this);
    N289 = new QAction(QStringLiteral("نسبة التكرار إلى الحروف"), this);
    N290 = new QAction(QStringLiteral("نسبة التكرار إلى الكلمات"), this);
    N291 = new QAction(QStringLiteral("نسبة الكلمات إلى الحروف"), this);
    // kind runs 1, 2, 3 for N289, N290, N291: each item refills the percentage column through
    // mala_8(kind) and mirrors its checked state into the matching Unit1 flag.
    int kind = 1;
    for (QAction *a : {N289, N290, N291}) {
        a->setCheckable(true);
        percent->addAction(a);
        connectRadioItem(a, this, [this, kind] { mala_8(kind); });
        bool *flag = kind == 1 ? &Unit1::N289 : kind == 2 ? &Unit1::N290 : &Unit1::N291;
        connect(a, &QAction::toggled, this, [flag](bool on) { *flag = on; });
        ++kind;
    }
    // Matches the start value of Unit1::N291.
    N291->setChecked(true);

    // The table's context menu.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Surah table only: whether selecting a surah shows its text in the display box.
    N271 = PopupMenu1->addAction(QStringLiteral("السماح بعرض السُورة المحددة في مربع العرض"));
    N271->setObjectName(QStringLiteral("N271"));
    N271->setCheckable(true);
    N271->setChecked(true);
    connect(N271, &QAction::triggered, this, &TForm1::N271Click);
    N288 = PopupMenu1->addMenu(QStringLiteral("اختيار نوع النسبة المئوية"));
    N288->setObjectName(QStringLiteral("N288"));
    N288->addActions({N289, N290, N291});
    buildChooserMenus();
    StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // PopupMenu1Popup runs first, so the items are shown, hidden and enabled for the current table
    // before the menu opens at the click point.
    connect(StringGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        PopupMenu1Popup();
        PopupMenu1->exec(StringGrid1->viewport()->mapToGlobal(pos));
    });
    connect(StringGrid1, &QAbstractItemView::doubleClicked, this, [this] { StringGrid1DblClick(); });
    // A checkable item with no caption; MainHost::snapshot reads it as the table-only search
    // choice, and bit reads it too.
    N88 = new QAction(this);
    N88->setCheckable(true);
    buildStatsMenus();
}

// The numbered steps keep their order: settings before the items and display, the stored lists and
// texts before the orthography is installed, the table filled before the summary line, which
// totals its columns.
void TForm1::FormCreate()
{
    // clos stays false while the window is made, so resizeEvent does not redisplay a row of a
    // table not yet filled.
    Unit1::clos = false;
    // 1-2. Data folder and settings.
    Settings::ensureDataFolder();
    bidaya2 = Settings::load();
    // 3. Letters box and basmala items.
    N171->setChecked(bidaya2[Settings::LettersBox] == QLatin1String("-1"));
    N286->setChecked(bidaya2[Settings::Basmala] == QLatin1String("-1"));
    // 4-6. Display settings.
    applySettings();
    // 7-8. Lists and the texts.
    Corpus &c = corpus();
    c.loadStored();
    c.tahyiaa();
    // 9. Start values.
    Unit1::ayat = true;
    Unit1::h_s = Unit1::_hs = QStringLiteral("    الحروف ");
    Unit1::_h = QStringLiteral("الحروف");
    Unit1::_ah = QStringLiteral("عدد الحروف");
    Unit1::akhir_aya = Unit1::akhir_soura = QStringLiteral("1");
    Unit1::talwee = true;
    Unit1::motabik = false;
    Unit1::colors = 255;
    // 11. Orthography of line 0.
    const Orthography o = c.installAtStartup(bidaya2[Settings::Orthography]);
    switch (o) {
    case Orthography::First: N4->setChecked(true); break;
    case Orthography::Dotless:
        _N4->setChecked(true);
        N189->setChecked(true);
        // The dotless script replaces the font applySettings chose with the Kufi face, keeping its
        // point size.
        RichEdit1->setFont(QFont(QStringLiteral("DQ7 Quran Koufi A"), RichEdit1->font().pointSize()));
        break;
    case Orthography::Hafs: N5->setChecked(true); break;
    case Orthography::HafsPlain: N140->setChecked(true); break;
    case Orthography::Modern: N137->setChecked(true); break;
    case Orthography::ModernPlain: N141->setChecked(true); break;
    case Orthography::None: break;
    }
    if (o == Orthography::First)
        setWindowTitle(QStringLiteral("Zilmora") + kVersion);
    else if (o != Orthography::None)
        setCaptionFor(o);
    if (o != Orthography::None)
        letterBoxColumnsForScheme();
    // 12. "ma" variant of line 12.
    const QString &ma = bidaya2[Settings::MaVariant];
    // 1 joins, 2 separates, and any other value, the empty one included, checks the four-only
    // item.
    if (ma == QLatin1String("1"))
        N267->setChecked(true);
    else if (ma == QLatin1String("2"))
        N268->setChecked(true);
    else
        N270->setChecked(true);
    // Gets the raw stored value, after its item is checked.
    c.installMaAtStartup(ma);
    // 13-14. Surah starts, basmala.
    Tri::surah_souar();
    // The basmala is merged only when the stored value is -1, after the surah starts are computed.
    if (bidaya2[Settings::Basmala] == QLatin1String("-1")) {
        c.basmalaItem = true;
        c.damj_albasmala();
    }
    // 15-16. Hints and captions.
    Edit1->setToolTip(QStringLiteral("هذا مربع البحث :  أدخل الحرف أو الكلمة أو العبارة التي تريد البحث عنها") + QLatin1Char('\n')
                      + QStringLiteral("يمكنك إستخدام الرمز ؟ للدلالة على حرف ما") + QString(20, QLatin1Char(' ')) + QLatin1Char('\n')
                      + QStringLiteral("لنزع المسافة أو نزع التشكيل أو النسخ إضغط زر الفأرة الأيمن") + QString(8, QLatin1Char(' ')));
    N6->setText(QStringLiteral("إحصاء حروف الجدول") + QString(7, QLatin1Char(' ')));
    Platform::setHintPause(0);
    BitBtn1->setText(twoLines(QStringLiteral("بحث"), QStringLiteral("Enter")));
    BitBtn2->setText(twoLines(QStringLiteral("عرض سور القرآن"), QStringLiteral("F4")));
    BitBtn3->setText(twoLines(QStringLiteral("عرض آيات القرآن"), QStringLiteral("F3")));
    BitBtn4->setText(twoLines(QStringLiteral("الإنتقال إلى الآية رقم"), QStringLiteral("F5")));
    // 17. Waw mode of line 1.
    Unit1::waw = bidaya2[Settings::WawMode] != QLatin1String("0");
    setWawCaption();
    // 18. A hint stays up for 20 s.
    Platform::setHintHidePause(20000);
    // 19. The verse table with all verses.
    RadioGroup1->setItems({QStringLiteral(" المصحف"), QStringLiteral(" رقم الآية"), QStringLiteral(" بدايات الآيات"),
                           QStringLiteral(" نهايات الآيات"), QStringLiteral(" عدد الكلمات"), QStringLiteral(" عدد الحروف"),
                           QStringLiteral(" النسبة")});
    RadioGroup1->setColumns(7);
    // Silently, so no sort runs on the table still being filled.
    RadioGroup1->setItemIndexSilently(0);
    setTabOrder(RadioGroup1->button(RadioGroup1->count() - 1), BitBtn6);   // Tab goes from the sort choice to the reverse
    // As with every bulk change of the grid in this file, the fill is bracketed by beginUpdate and
    // endUpdate.
    StringGrid1->beginUpdate();
    // Eight columns to start with; the ninth heading belongs to the repetition column that addd
    // adds.
    StringGrid1->setColCount(8);
    const QStringList heads = {QStringLiteral("التسلسل"), QStringLiteral("التسلسل"), QStringLiteral("اسم السورة"),
                               QStringLiteral("رقم الآية"), QStringLiteral("نص الآية الكريمة"), QStringLiteral("عدد الكلمات"),
                               QStringLiteral("عدد الحروف"), QStringLiteral("النسبة المئوية"), QStringLiteral("التكرار")};
    for (int col = 0; col < heads.size(); ++col)
        StringGrid1->setCells(col, 0, heads[col]);
    // Column 0, the global verse number, gets width 0: rows are looked up by it but it is not
    // shown.
    const int widths[] = {0, 64, 107, 66, 452, 91, 92, 110};
    for (int col = 0; col < 8; ++col)
        StringGrid1->setColWidth(col, widths[col]);
    StringGrid1->setStretchColumn(4);
    StringGrid1->setFixedCols(2);
    setColumnSamples(StringGrid1, true);
    // kVerses data rows plus row 0 for the headings.
    StringGrid1->store().reserveRows(Corpus::kVerses + 1);
    // Row v holds verse v: the table opens in mushaf order.
    for (int v = 1; v <= Corpus::kVerses; ++v)
        fillVerseRow(v, v);
    StringGrid1->setRowCount(Corpus::kVerses + 1);
    StringGrid1->endUpdate();
    // 20. The totals (the memory flags start cleared).
    Unit1::ze = summaryLine(Summary::Form::S1);
    Label2->setText(Unit1::ze);
    BitBtn3->setEnabled(false);
    N8->setEnabled(true);
    // 21-22.
    Unit1::clos = true;
    Tri::ism_soura();
    Tri::ayat_7isb();
    Tri::ayat_jozaa();
    amakin();
}

// Each stored number falls back when it fails to parse: display height 151, display font 28, table
// font 15, row height 30; the three sizes also fall back when they are zero or negative. Colours
// fall back to clGreen text and clWindow background when the stored name names no colour.
void TForm1::applySettings()
{
    bool ok = false;
    // The stored height stays as it is; the box gets no more than the screen can show.
    int height = bidaya2[Settings::DisplayHeight].toInt(&ok);
    if (!ok)
        height = 151;
    // The height is capped to the free height of the screen: a stored 2000 on a screen with 1040
    // free pixels gives 1040.
    if (const QScreen *s = screen())
        height = qMin(height, s->availableGeometry().height());
    RichEdit1->setFixedHeight(height);
    const int displaySize = bidaya2[Settings::DisplayFontSize].toInt(&ok);
    RichEdit1->setFont(QFont(QStringLiteral("KFGQPC Uthmanic Script HAFS"), ok && displaySize > 0 ? displaySize : 28));
    const int tableSize = bidaya2[Settings::TableFontSize].toInt(&ok);
    StringGrid1->setFont(QFont(QStringLiteral("Times New Roman"), ok && tableSize > 0 ? tableSize : 15));
    const int rowHeight = bidaya2[Settings::RowHeight].toInt(&ok);
    StringGrid1->setDefaultRowHeight(ok && rowHeight > 0 ? rowHeight : 30);
    // clkhat keeps the stored name as it is, even when it names no colour.
    Unit1::clkhat = bidaya2[Settings::TextColour];
    QColor text = Platform::colourFromName(bidaya2[Settings::TextColour]);
    if (!text.isValid())
        text = Platform::colourFromName(QStringLiteral("clGreen"));
    QColor back = Platform::colourFromName(bidaya2[Settings::BackColour]);
    if (!back.isValid())
        back = Platform::colourFromName(QStringLiteral("clWindow"));
    QPalette pal = RichEdit1->palette();
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::Base, back);
    RichEdit1->setPalette(pal);
}

void TForm1::setCaptionFor(Orthography o)
{
    // Indexed by the orthography's integer value; entry 0 is empty.
    static const QString words[] = {QString(),
                                    QStringLiteral("حسب الرسم الأول"),
                                    QStringLiteral("حسب رواية حفص"),
                                    QStringLiteral("حسب الرسم الإملائي الحديث"),
                                    QStringLiteral("حسب رواية حفص بدون تشكيل"),
                                    QStringLiteral("حسب الرسم الإملائي الحديث بدون تشكيل"),
                                    QStringLiteral("حسب الرسم الأول بدون تنقيط")};
    // The title reads the program name, a dash, the orthography words and the version.
    setWindowTitle(QStringLiteral("Zilmora - ") + words[int(o)] + kVersion);
}

// The box is cleared before its column count changes; applyLettersColumns then lays it out with
// lettersBoxColumns.
void TForm1::setLettersColumns(int n)
{
    ListBox1->clear();
    lettersBoxColumns = n;
    applyLettersColumns();
}

void TForm1::letterBoxColumnsForScheme()
{
    const Orthography o = corpus().orthography;
    // Six columns for the first script (dotted or not) or for either reduced alphabet, seven
    // otherwise.
    setLettersColumns(Corpus::isFirstScript(o) || Options::hija || Options::abjad ? 6 : 7);
}

// ---------------------------------------------------------------- table

bool TForm1::tableEmpty() const { return StringGrid1->Cells(4, 1).isEmpty(); }
// RowCount includes the heading row 0, so a table of 6236 verse rows has RowCount 6237.
int TForm1::rows() const { return StringGrid1->RowCount() - 1; }

// Writes verse v into the given row, counting it with the current counting options.
void TForm1::fillVerseRow(int row, int v)
{
    TableRows::writeVerseRow(StringGrid1->store(), row, v, corpus().verse(v), 0, Options::counting());
}

void TForm1::fillSurahRow(int row, int k)
{
    TableRows::writeSurahRow(StringGrid1->store(), row, k, corpus().souar.value(k), 0, Options::counting());
}

QString TForm1::columnTotal(int col)
{
    // Totalling the words column also rewrites the percentage column.
    StringGrid1->beginUpdate();
    // The total comes back as text; callers convert it.
    const QString total = Tri::jam3_3amoud(StringGrid1->store(), col, Options::percent(), corpus());
    StringGrid1->endUpdate();
    return total;
}

// Column 8 is totalled even when the repetition column is not shown; surah tables also total
// column 4, their verse counts.
Summary::Totals TForm1::tableTotals()
{
    Summary::Totals t;
    t.rows = rows();
    t.words = columnTotal(5).toLongLong();
    t.letters = columnTotal(6).toLongLong();
    if (!Unit1::ayat)
        t.verses = columnTotal(4).toLongLong();
    t.repetition = columnTotal(8).toLongLong();
    return t;
}

// The last argument tells Summary::line whether the repetition column is on, which is the case
// when the sort choice has eight items.
QString TForm1::summaryLine(Summary::Form form, qint64 hits)
{
    Summary::Totals t = tableTotals();
    t.hits = hits;
    return Summary::line(form, Unit1::ayat, t, Unit1::h_s, RadioGroup1->count() == 8);
}

// Recomputes column 7 for the given percentage kind.
void TForm1::mala_8(int kind)
{
    StringGrid1->beginUpdate();
    Tri::nisba_3amoud(StringGrid1->store(), Options::percent(kind), corpus());
    StringGrid1->endUpdate();
    // Item 6 sorts by percentage; with new values the rows may no longer follow it, so it is
    // unchecked without sorting.
    if (RadioGroup1->ItemIndex() == 6)
        RadioGroup1->setItemIndexSilently(-1);
}

void TForm1::addd()
{
    // Only a seven-item choice gains the repetition item and the ninth grid column, so a second
    // call changes nothing.
    if (RadioGroup1->count() != 7)
        return;
    RadioGroup1->addItem(QStringLiteral(" التكرار"));
    StringGrid1->setColCount(9);
    RadioGroup1->setColumns(8);
}

// Only an eight-item choice loses the repetition item and the ninth column; otherwise nothing
// happens.
void TForm1::dell()
{
    if (RadioGroup1->count() != 8)
        return;
    // Rows in the order of their repetition would keep an order the choice no longer shows:
    // they take the mushaf order, the item checked from now on.
    if (RadioGroup1->ItemIndex() == 7) {
        RadioGroup1->setItemIndexSilently(0);
        sortRowsKeepingCurrent(0);
    }
    RadioGroup1->deleteItem(7);
    StringGrid1->setColCount(8);
    RadioGroup1->setColumns(7);
}

// Resets the window for a full listing: the summary, the colouring state, the display box and the
// gauge are cleared, and the statistics items are shown for the table kind in Unit1::ayat, which
// callers set first.
void TForm1::zubrani()
{
    Label2->clear();
    Unit1::ze.clear();
    // Nothing of an earlier search is coloured in the full list.
    Unit1::n = 0;
    Unit1::j = 0;
    Unit1::tantahi = false;
    letterBoxColumnsForScheme();
    StringGrid1->setFocus();
    RichEdit1->clear();
    Gauge1->hide();
    N7->setEnabled(true);
    // The letters statistics item is offered only while the letters box shows.
    N6->setVisible(ListBox1->isVisible());
    N8->setVisible(Unit1::ayat);
    N8->setEnabled(Unit1::ayat);
    N20->setVisible(!Unit1::ayat);
    N20->setEnabled(true);
}

void TForm1::zubrani_5(int row)
{
    // Row 0 is the heading, and an empty table has no text to show.
    if (tableEmpty() || row < 1)
        return;
    showRowOrSurah(row);
}

void TForm1::showRowOrSurah(int row)
{
    // A verse row carries its text in column 4; a surah row is looked up in the corpus by the
    // surah number in column 1.
    if (Unit1::ayat)
        zubrani_4(StringGrid1->Cells(4, row), QStringLiteral("000"), false);
    else
        zubrani_4(corpus().souar.value(int(cellNumber(StringGrid1->Cells(1, row)))), QStringLiteral("0000"), false);
}

// Only the columns that differ between the layouts are touched; columns 2, 5 and 7 keep their
// widths.
void TForm1::setVerseLayout()
{
    StringGrid1->setColWidth(0, 0);
    StringGrid1->setColWidth(1, 63);
    StringGrid1->setColWidth(3, 70);
    StringGrid1->setColWidth(4, 450);
    StringGrid1->setStretchColumn(4);
    StringGrid1->setColWidth(6, 90);
    StringGrid1->setFixedCols(2);
    setColumnSamples(StringGrid1, true);
    StringGrid1->setCells(1, 0, QStringLiteral("التسلسل"));
    StringGrid1->setCells(3, 0, QStringLiteral("رقم الآية"));
    StringGrid1->setCells(4, 0, QStringLiteral("نص الآية الكريمة"));
}

void TForm1::setSurahLayout()
{
    // Column 0, the surah index, becomes visible, and column 2, the surah name, takes the stretch.
    StringGrid1->setColWidth(0, 63);
    StringGrid1->setColWidth(1, 88);
    StringGrid1->setColWidth(3, 90);
    StringGrid1->setColWidth(4, 90);
    // The surah name column stays in view while scrolling sideways.
    StringGrid1->setStretchColumn(2);
    StringGrid1->setFixedCols(1);
    setColumnSamples(StringGrid1, false);
    StringGrid1->setCells(1, 0, QStringLiteral("رقم السورة"));
    StringGrid1->setCells(3, 0, QStringLiteral("ترتيب النزول"));
    StringGrid1->setCells(4, 0, QStringLiteral("عدد الآيات"));
}

// Items 1 to 3 name what the table kind sorts by; items 0 and 4 to 6 stay the same.
void TForm1::setSortCaptions(bool verses)
{
    if (verses) {
        RadioGroup1->setItem(1, QStringLiteral(" رقم الآية"));
        RadioGroup1->setItem(2, QStringLiteral(" بدايات الآيات"));
        RadioGroup1->setItem(3, QStringLiteral(" نهايات الآيات"));
    } else {
        RadioGroup1->setItem(1, QStringLiteral(" اسم السورة"));
        RadioGroup1->setItem(2, QStringLiteral(" النزول"));
        RadioGroup1->setItem(3, QStringLiteral(" عدد الآيات"));
    }
}

void TForm1::BitBtn3Click()
{
    StringGrid1->setToolTip(QStringLiteral("هذا جدول الآيات : لتفحص الخيارات إضغط زر الفأرة الأيمن"));
    RadioGroup1->setEnabled(true);
    BitBtn6->setEnabled(true);
    BitBtn2->setEnabled(true);
    BitBtn4->setEnabled(true);
    BitBtn3->setEnabled(false);
    // The repetition column and eighth sort item go before the rows are refilled.
    dell();
    Unit1::ctr_int = 1;
    // From a filled verse table the global verse of the selected row is kept, clamped to
    // 1..kVerses, so the full table reopens there; a surah table or an empty one reopens at verse
    // 1.
    if (Unit1::ayat && !tableEmpty())
        Unit1::ctr_int = qBound(1, int(cellNumber(StringGrid1->Cells(0, StringGrid1->selectionTop()))), Corpus::kVerses);
    StringGrid1->beginUpdate();
    // Only a surah table needs its layout changed back.
    if (!Unit1::ayat) {
        setVerseLayout();
        N8->setEnabled(true);
    }
    for (int v = 1; v <= Corpus::kVerses; ++v)
        fillVerseRow(v, v);
    Unit1::ayat = true;
    zubrani();
    style();
    // While sort item 0 is chosen the grid holds one data row; the full count is restored after,
    // the rows being in mushaf order already.
    StringGrid1->setRowCount(2);
    RadioGroup1->setItemIndex(0);
    StringGrid1->setRowCount(Corpus::kVerses + 1);
    StringGrid1->endUpdate();
    // Row and verse coincide because the rows were just filled in mushaf order: verse 255 sits in
    // row 255.
    StringGrid1->setRow(Unit1::ctr_int);
    zubrani_2(StringGrid1->Cells(4, Unit1::ctr_int), QStringLiteral("000"), false);
    RichEdit1->moveCursor(QTextCursor::Start);
    setSortCaptions(true);
    Unit1::ze = summaryLine(Summary::Form::S1);
    Label2->setText(Unit1::ze);
}

void TForm1::BitBtn2Click()
{
    // Set before zubrani, which reads it to show the surah items.
    Unit1::ayat = false;
    StringGrid1->setToolTip(QStringLiteral("هذا جدول السور : لتفحص الخيارات إضغط زر الفأرة الأيمن"));
    zubrani();
    style();
    BitBtn3->setEnabled(true);
    RadioGroup1->setEnabled(true);
    BitBtn6->setEnabled(true);
    BitBtn2->setEnabled(false);
    // Going to a verse has no use in the surah table.
    BitBtn4->setEnabled(false);
    StringGrid1->beginUpdate();
    setSurahLayout();
    setSortCaptions(false);
    // After the layout, so the repetition column goes before the 114 rows are written.
    dell();
    for (int k = 1; k <= Tri::kSurahs; ++k)
        fillSurahRow(k, k);
    StringGrid1->setRowCount(Tri::kSurahs + 1);
    StringGrid1->endUpdate();
    StringGrid1->setRow(1);
    RadioGroup1->setItemIndex(0);
    zubrani_2(corpus().souar.value(1), QStringLiteral("0000"), false);
    Unit1::ze = summaryLine(Summary::Form::S2);
    Label2->setText(Unit1::ze);
}

// Leaves one blank data row whose index cell reads 1, clears the display and letters box and sets
// the no-results summary.
void TForm1::nigatif(int found)
{
    Q_UNUSED(found);
    StringGrid1->beginUpdate();
    // Cells 0 to 10 of row 1 are cleared, column 4 among them, so tableEmpty() reports true
    // afterwards.
    StringGrid1->setRowCount(2);
    for (int c = 0; c <= 10; ++c)
        StringGrid1->setCells(c, 1, QString());
    // The sequence column: 1 in the verse table, 0 in the surah table.
    StringGrid1->setCells(Unit1::ayat ? 1 : 0, 1, QStringLiteral("1"));
    StringGrid1->endUpdate();
    RichEdit1->clear();
    ListBox1->clear();
    Unit1::ze = QStringLiteral("لا يوجد نتائج");
}

// Sets the window's controls after a search, found telling whether anything matched.
void TForm1::bit(bool found)
{
    StringGrid1->setToolTip(bayanat(StringGrid1->selectionTop()));
    BitBtn3->setEnabled(true);
    N6->setVisible(found && ListBox1->isVisible());
    // Sorting needs at least two data rows, that is a RowCount of 3 with the heading.
    const bool several = StringGrid1->RowCount() >= 3;
    RadioGroup1->setEnabled(several);
    BitBtn6->setEnabled(several);
    Gauge1->hide();
    Label2->setText(Unit1::ze);
    // With the table-only search item checked, these items stay enabled only when something was
    // found.
    N8->setEnabled(Unit1::ayat && (!N88->isChecked() || found));
    N7->setEnabled(N88->isChecked() ? found : true);
    if (Unit1::ayat) {
        BitBtn4->setEnabled(found);
    } else {
        N20->setEnabled(found || !N88->isChecked());
        // The surah button stays enabled unless the table already lists all 114 surahs, that is
        // kSurahs + 1 rows.
        BitBtn2->setEnabled(StringGrid1->RowCount() != Tri::kSurahs + 1);
        BitBtn4->setEnabled(false);
    }
}

QString TForm1::bayanat(int row) const
{
    if (tableEmpty())
        return {};
    if (Unit1::ayat) {
        const int v = int(cellNumber(StringGrid1->Cells(0, row)));
        // The surah number is read from the first three characters of the surah column.
        const int k = StringGrid1->Cells(2, row).left(3).toInt();
        return QStringLiteral("الآية ") + StringGrid1->Cells(3, row) + QStringLiteral(" من سورة ") + Tri::surahName(k)
               + QStringLiteral("  الجزء ") + Tri::aljozaa(v, true) + QStringLiteral("  الحزب ") + Tri::al7izb(v, true)
               + QStringLiteral("  الصفحة ") + Tri2::asaf7a(v, true) + QStringLiteral("  ترتيب الآية في المصحف الشريف ")
               + StringGrid1->Cells(0, row);
    }
    // Surah rows: kind 1 is shown as Meccan, any other kind as Medinan.
    const int k = int(cellNumber(StringGrid1->Cells(1, row)));
    return QStringLiteral("سورة  ") + (Tri::surahKind(k) == 1 ? QStringLiteral("مـكية")
                                                                                      : QStringLiteral("مـدنية"));
}

void TForm1::PopupMenu1Popup()
{
    // The display item belongs to the surah table, and the percentage submenu is offered only for
    // a table with rows.
    N271->setVisible(!Unit1::ayat);
    N288->menuAction()->setVisible(!tableEmpty());
    tableMenuPopup();
    choosersPopup();
    exportTablePopup();
    tableStatsPopup();
    codeModePopup();
}

void TForm1::N271Click()
{
    // The item has checked or unchecked itself; it belongs to the surah table.
    if (Unit1::ayat)
        return;
    // The item has already changed its checked state; unchecking clears the display box, checking
    // shows the selected surah's text.
    update();
    if (!N271->isChecked())
        RichEdit1->clear();
    else if (!tableEmpty())
        zubrani_4(corpus().souar.value(int(cellNumber(StringGrid1->Cells(1, StringGrid1->selectionTop())))),
                  QStringLiteral("0000"), false);
}

// A table with one data row or none has nothing to go to.
void TForm1::StringGrid1DblClick()
{
    // Go to a row by its number.
    if (StringGrid1->RowCount() <= 2)
        return;
    const QString answer = Unit1::idkhale(QStringLiteral("أدخل رقم السطر الذي تريد تحديده"));
    QString message;
    // ba7t_satr reads the answer against the table; a non-empty message is shown instead of
    // moving.
    const int row = Tri::ba7t_satr(StringGrid1->store(), answer, message);
    if (!message.isEmpty()) {
        Unit1::ShowMessa(message);
        return;
    }
    // A row of 0 or less with no message moves nothing.
    if (row > 0) {
        StringGrid1->setRow(row);
        StringGrid1->setFocus();
    }
}

void TForm1::StringGrid1SelectCell(int row)
{
    // The letters box gets the columns of the current scheme and shows the new row alone, not the
    // whole table.
    letterBoxColumnsForScheme();
    Unit1::all = false;
    zubrani_5(row);
    if (Unit1::ayat) {
        const QString key = StringGrid1->Cells(0, row);
        // An empty key cell, as in the blank row left by a search with no results, keeps the last
        // remembered verse or surah, which closeEvent saves.
        if (!key.isEmpty())
            Unit1::akhir_aya = key;
    } else {
        const QString key = StringGrid1->Cells(1, row);
        if (!key.isEmpty())
            Unit1::akhir_soura = key;
    }
    StringGrid1->setToolTip(bayanat(row));
}

// Totals a selection of several rows in the information bar and the letters box and shows the
// bottom row's text.
void TForm1::tahdid()
{
    const int top = StringGrid1->selectionTop(), bottom = StringGrid1->selectionBottom();
    // A single selected row brings the summary line back.
    if (top == bottom) {
        Label2->setText(Unit1::ze);
        return;
    }
    qint64 words = 0, letters = 0, rep = 0, verses = 0;
    QString joined;
    // Example: two rows with 10 and 7 words give 17 words, and the letters count is built the same
    // way.
    for (int r = top; r <= bottom; ++r) {
        // Counts and code sums: signed, 64-bit, stopping at the limits.
        words = Tri::addSaturated(words, Tri::numberall64(StringGrid1->Cells(5, r)));
        letters = Tri::addSaturated(letters, Tri::numberall64(StringGrid1->Cells(6, r)));
        rep = Tri::addSaturated(rep, Tri::numberall64(StringGrid1->Cells(8, r)));
        // Each row's text follows a blank, so the letters box counts the texts of all the rows
        // together.
        joined += QLatin1Char(' ');
        if (Unit1::ayat) {
            joined += StringGrid1->Cells(4, r);
        } else {
            verses = Tri::addSaturated(verses, Tri::numberall64(StringGrid1->Cells(4, r)));
            joined += corpus().souar.value(int(cellNumber(StringGrid1->Cells(1, r))));
        }
    }
    // The repetition sum is shown only while the repetition column is on.
    const QString repPart = RadioGroup1->count() == 8 ? QStringLiteral("     التكرار ") + QString::number(rep) : QString();
    const QString countWord = Unit1::ayat ? QStringLiteral("الآيات المحددة ") : QStringLiteral("السُور المحددة ");
    const QString versesPart = Unit1::ayat ? QString() : QStringLiteral("     الآيات ") + QString::number(verses);
    Label2->setText(countWord + QString::number(bottom - top + 1) + versesPart + QStringLiteral("     الكلمات ")
                    + QString::number(words) + Unit1::h_s + QString::number(letters) + repPart);
    zubrani_6(joined, QStringLiteral("00000"), ListBox1);
    // The bottom row, without colouring.
    QString shown;
    // A surah's text is shown only when the display item allows it; otherwise the display box
    // stays as it is.
    if (Unit1::ayat)
        shown = StringGrid1->Cells(4, bottom);
    else if (N271->isChecked())
        shown = corpus().souar.value(int(cellNumber(StringGrid1->Cells(1, bottom))));
    else
        return;
    style();
    showDisplayText(shown);
}

// Recounts the verse rows in place after a corpus change, keeping the rows and their order: each
// row's verse number in column 0 fetches the new text, words and letters, and repetition goes back
// to 0.
void TForm1::ayat_kma_hia()
{
    // The repetition column and item go first.
    dell();
    StringGrid1->beginUpdate();
    const Tri::CountOptions counting = Options::counting();
    for (int r = 1; r < StringGrid1->RowCount(); ++r) {
        const int v = int(cellNumber(StringGrid1->Cells(0, r)));
        const QString text = corpus().verse(v);
        StringGrid1->setCells(4, r, text);
        StringGrid1->setCells(5, r, QString::number(Tri::nb_kalimat(text)));
        StringGrid1->setCells(6, r, QString::number(Tri::nb_horouf(text, counting)));
        StringGrid1->setCells(8, r, QStringLiteral("0"));
    }
    StringGrid1->endUpdate();
    style();
    // Row 0 is the heading, so at least row 1 is selected and shown.
    const int cur = qMax(1, StringGrid1->Row());
    StringGrid1->setRow(cur);
    zubrani_2(StringGrid1->Cells(4, cur), QStringLiteral("000"), false);
    RichEdit1->moveCursor(QTextCursor::Start);
    Unit1::ze = summaryLine(Summary::Form::S5);
    Label2->setText(Unit1::ze);
}

// Recounts the surah rows in place, by the surah number in column 1; the names and verse counts
// stay, only the words, the letters and the repetition change.
void TForm1::souar_kma_hia()
{
    style();
    dell();
    StringGrid1->beginUpdate();
    const Tri::CountOptions counting = Options::counting();
    for (int r = 1; r < StringGrid1->RowCount(); ++r) {
        const int k = int(cellNumber(StringGrid1->Cells(1, r)));
        const QString &text = corpus().souar.value(k);
        StringGrid1->setCells(5, r, QString::number(Tri::nb_kalimat(text)));
        StringGrid1->setCells(6, r, QString::number(Tri::nb_horouf(text, counting)));
        StringGrid1->setCells(8, r, QStringLiteral("0"));
    }
    StringGrid1->endUpdate();
    const int cur = qMax(1, StringGrid1->Row());
    StringGrid1->setRow(cur);
    zubrani_2(corpus().souar.value(int(cellNumber(StringGrid1->Cells(1, cur)))), QStringLiteral("0000"), false);
    Unit1::ze = summaryLine(Summary::Form::S4);
    Label2->setText(Unit1::ze);
}

// A table emptied by a search with no results is filled again whole; a filled table keeps its rows
// and has them recounted.
void TForm1::redisplay(bool wasEmpty)
{
    if (wasEmpty) {
        if (Unit1::ayat)
            BitBtn3Click();
        else
            BitBtn2Click();
    } else if (Unit1::ayat) {
        ayat_kma_hia();
    } else {
        souar_kma_hia();
    }
}

// ---------------------------------------------------------------- corpus commands

void TForm1::orthographyClick(Orthography o)
{
    // The caption and letters box columns follow the new orthography first; redisplay comes before
    // fontStep, so the dotless branch shows the current row in the new text.
    Corpus &c = corpus();
    if (!c.switchOrthography(o))
        return;  // the item already checked: nothing changes
    setCaptionFor(o);
    letterBoxColumnsForScheme();
    redisplay(tableEmpty());
    fontStep(o);
}

// Dotless switches the display to the Kufi face. Leaving dotless while its font item is checked
// goes back to the Uthmani font for Hafs and to the plain font otherwise; any other switch leaves
// the font as it is.
void TForm1::fontStep(Orthography o)
{
    if (o == Orthography::Dotless) {
        N189->setChecked(true);
        setDisplayFont(QStringLiteral("DQ7 Quran Koufi A"));
        // The display box now shows the undotted letter forms.
        zubrani_5(qMax(1, StringGrid1->Row()));
        return;
    }
    if (!N189->isChecked())
        return;
    if (o == Orthography::Hafs) {
        N103->setChecked(true);
        N103Click();
    } else {
        N172->setChecked(true);
        N172Click();
    }
}

void TForm1::N44Click()
{
    // Runs as the menu opens: the ma items are greyed out for the modern orthographies, where
    // joinOrSeparateMa does not redisplay.
    const bool modern = N137->isChecked() || N141->isChecked();
    for (QAction *a : {N267, N268, N270})
        a->setEnabled(!modern);
}

void TForm1::setWawCaption()
{
    // The button names the action it would perform.
    BitBtn5->setText(twoLines(Unit1::waw ? QStringLiteral("لـفصل واو العطف") : QStringLiteral("لـدمج واو العطف"),
                              QStringLiteral("F2")));
}

void TForm1::BitBtn5Click()
{
    // The caption is set after the toggle, so it names the next action: with waw now true it
    // offers to separate.
    corpus().toggleWaw();
    setWawCaption();
    // Six columns for the first script, dotted or not, seven otherwise; unlike
    // letterBoxColumnsForScheme this ignores the hija and abjad schemes.
    setLettersColumns(N4->isChecked() || _N4->isChecked() ? 6 : 7);
    redisplay(tableEmpty());
}

void TForm1::joinOrSeparateMa(MaVariant v)
{
    // Read before the variant changes.
    const bool wasEmpty = tableEmpty();
    Corpus &c = corpus();
    // setMaVariant returns false when the variant does not change; under a modern orthography the
    // variant is still recorded but the table is not redisplayed.
    if (!c.setMaVariant(v) || Corpus::isModern(c.orthography))
        return;
    letterBoxColumnsForScheme();
    redisplay(wasEmpty);
}

void TForm1::N267Click() { joinOrSeparateMa(MaVariant::Joined); }

void TForm1::N268Click() { joinOrSeparateMa(MaVariant::Separated); }

void TForm1::N270Click()
{
    Corpus &c = corpus();
    if (!c.setMaVariant(MaVariant::Stored) || Corpus::isModern(c.orthography))
        return;
    // The orthography command runs again on the unchanged texts, with its caption and
    // alphabet (also after a start-up that installed no orthography).
    const Orthography o = c.orthography;
    // The orthography's alphabet is put back.
    c.setchar = Corpus::alphabetOf(o);
    setCaptionFor(o);
    letterBoxColumnsForScheme();
    redisplay(tableEmpty());
    fontStep(o);
}

void TForm1::N286Click()
{
    // The item has already changed its checked state; the corpus follows it.
    corpus().setBasmala(N286->isChecked());
    redisplay(tableEmpty());
}


// ---------------------------------------------------------------- form events

void TForm1::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    // Only shows the program makes itself, not those the window system sends, rebuild through
    // zubrani_show.
    if (!e->spontaneous()) {
        corpus().zubrani_show();
        // The first show also selects row 1 and shows its text.
        if (m_firstShow) {
            m_firstShow = false;
            StringGrid1->setRow(1);
            zubrani_5(1);
            // Once the window is up, not from inside its showing.
            QTimer::singleShot(0, this, &TForm1::codeTableNotice);
        }
    }
}

void TForm1::resizeEvent(QResizeEvent *e)
{
    QMainWindow::resizeEvent(e);
    // The letters box columns follow the new width, and once the window is live the current row is
    // shown again.
    applyLettersColumns();
    if (Unit1::clos && StringGrid1->Row() > 0)
        zubrani_5(StringGrid1->Row());
}

void TForm1::closeEvent(QCloseEvent *e)
{
    // The notebook's page is kept as the notebook's own close keeps it.
    if (windows.form5 && !windows.form5->saveAtExit()) {
        e->ignore();
        return;
    }
    // If the notebook refuses to close, the window stays open and nothing is saved; otherwise clos
    // drops first, then the code computation, the last verse and the last surah go into the
    // settings lines before they are written.
    Unit1::clos = false;
    saveCodeComputation();
    bidaya2[Settings::LastVerse] = Unit1::akhir_aya;
    bidaya2[Settings::LastSurah] = Unit1::akhir_soura;
    Settings::save(bidaya2);
    e->accept();
}

bool TForm1::eventFilter(QObject *obj, QEvent *e)
{
    if (e->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(obj, e);
    // The window previews every key before the control that receives it.
    auto *w = qobject_cast<QWidget *>(obj);
    // Keys of other windows, or of objects that are not widgets, pass on untouched.
    if (!w || w->window() != this)
        return QMainWindow::eventFilter(obj, e);
    auto *k = static_cast<QKeyEvent *>(e);
    // The keypad flag is dropped, so keypad Enter and the keypad + - * act as the main keys do.
    const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
    // The function keys run their button's command, and the key ends here: no control of the
    // window has a use for it, and the command may have rebuilt or hidden the control it was
    // sent to. With Ctrl, Alt or Shift the key is a menu item's, and comes here only when
    // that item is greyed out: then it does nothing.
    if (k->key() >= Qt::Key_F2 && k->key() <= Qt::Key_F5) {
        // A function key with a modifier is consumed doing nothing.
        if (mods != Qt::NoModifier)
            return true;
        switch (k->key()) {
        case Qt::Key_F2: if (BitBtn5->isEnabled()) BitBtn5Click(); break;
        case Qt::Key_F3: if (BitBtn3->isEnabled()) BitBtn3Click(); break;
        case Qt::Key_F4: if (BitBtn2->isEnabled()) BitBtn2Click(); break;
        // F5.
        default: if (BitBtn4->isEnabled()) BitBtn4Click(); break;
        }
        return true;
    }
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        // On the menu bar, reached by Alt, Enter runs the item it shows chosen, as Space does.
        if (qobject_cast<QMenuBar *>(w))
            return QMainWindow::eventFilter(obj, e);
        // Enter on the reverse button or the search options arrow presses it, as Space does.
        if (mods == Qt::NoModifier && (w == BitBtn6 || w == BitBtn1Arrow)) {
            static_cast<QAbstractButton *>(w)->click();
            return true;
        }
        // Ctrl+Enter runs bahte_2 on the search text, plain or Shift+Enter runs the search button,
        // and Alt+Enter or any other mix is consumed doing nothing.
        if (mods == Qt::ControlModifier)
            bahte_2(Edit1->text());
        else if (mods == Qt::NoModifier || mods == Qt::ShiftModifier)
            BitBtn1Click();
        return true;
    }
    const QString t = k->text();
    // Matched by the character the key produces, so the keypad and main keys act alike; the key is
    // consumed, so + - * move the focus even from the search box and are never typed into it.
    if (t == QLatin1String("+")) {
        Edit1->setFocus();
        Edit1->selectAll();
        return true;
    }
    if (t == QLatin1String("-")) {
        StringGrid1->setFocus();
        return true;
    }
    if (t == QLatin1String("*")) {
        RichEdit1->setFocus();
        return true;
    }
    return QMainWindow::eventFilter(obj, e);
}
