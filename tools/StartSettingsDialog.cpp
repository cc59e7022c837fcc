/*
 * Edits the settings the program starts with and previews each change live through the host.
 * FormShow loads the host's settings lines into the controls on each show the program makes. It
 * keeps m_yosmah false while doing so, so loading calls none of the host's setters. After that,
 * every click or value change calls the matching host setter at once. BitBtn1Click writes the
 * controls back into the lines and saves them through the host, closing on success. BitBtn3Click
 * puts the default values both in the controls and in the host.
 */
#include "StartSettingsDialog.h"

#include "Choosers.h"
#include "DisplayHeightSlider.h"
#include "Host.h"
#include "MessageBox.h"
#include "Platform.h"
#include "Settings.h"
#include "ShowFocus.h"
#include "WindowPlacement.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The settings lines hold a switch as "-1" for on and "0" for off, and yesNo writes that form.
const QString kYes = QStringLiteral("-1");
const QString kNo = QStringLiteral("0");

QString yesNo(const QCheckBox *box) { return box->isChecked() ? kYes : kNo; }

// The modern orthographies have no "ma" variants.
bool isModern(int orthography) { return orthography == 3 || orthography == 5; }

QRadioButton *radio(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = new QRadioButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

QCheckBox *check(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = new QCheckBox(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

// The range is set before any value, so a later setValue is clamped into it.
QSpinBox *spin(QWidget *parent, const char *name, int min, int max)
{
    auto *s = new QSpinBox(parent);
    s->setObjectName(QLatin1String(name));
    s->setRange(min, max);
    return s;
}

// A colour box offering the colours known by name only: a colour of its own would not
// survive the repair of the settings file at the next start.
QComboBox *colourBox(QWidget *parent, const char *name)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setMaxVisibleItems(25);
    // Each item shows a 16×16 swatch with a black outline, so light colours remain visible. Its
    // text is the name without its first two characters, so "clGreen" shows as "Green". The full
    // name is kept as the item's data.
    for (const QString &colour : Platform::colourNames()) {
        QPixmap swatch(16, 16);
        swatch.fill(Platform::colourFromName(colour));
        {
            // The painter is scoped so that painting ends before the pixmap is turned into an
            // icon.
            QPainter p(&swatch);
            p.setPen(Qt::black);
            p.drawRect(0, 0, 15, 15);
        }
        box->addItem(QIcon(swatch), colour.mid(2), colour);
    }
    return box;
}

// Checks the button of the value in the group, or none when no button has that value.
void checkInGroup(QButtonGroup *group, int value)
{
    // button returns null for a value that no button carries.
    if (QAbstractButton *b = group->button(value)) {
        b->setChecked(true);
        return;
    }
    // An exclusive group never lets its last checked button be unchecked. Exclusivity is therefore
    // lifted to clear every button, then restored.
    group->setExclusive(false);
    for (QAbstractButton *b : group->buttons())
        b->setChecked(false);
    group->setExclusive(true);
}

QString joinLines(std::initializer_list<QString> lines)
{
    QStringList l(lines);
    return l.join(QLatin1Char('\n'));
}

// The places of the interrogative "ma" that are joined by "دمـج ما الإستفهامية".
QString maJoinedHint()
{
    static const char *const places[] = {
        "البقرة 246", "النساء 75", "النساء 78", "النساء 88", "المائدة 84", "الأنعام 119",
        "الأنفال 34", "التوبة 38", "يونس 35", "يوسف 11", "إبراهيم 12", "الحجر 32",
        "الكهف 49", "الفرقان 7", "النمل 20", "يس 22", "الصافات 25", "الصافات 92",
        "الصافات 154", "ص 62", "غافر 41", "الحديد 8", "الحديد 10", "القلم 36",
        "المعارج 36", "نوح 13", "المدثر 49", "الإنشقاق 20", "الزلزلة 3"};
    // The 29 places below match the count in this heading line.
    QStringList lines{QStringLiteral("هناك 29 موضع وهي على الترتيب :")};
    for (const char *p : places)
        lines.append(QString::fromUtf8(p));
    return lines.join(QLatin1Char('\n'));
}

} // namespace

TForm11::TForm11(Host *host, Ttawsi3a *slider, QWidget *parent)
    : QWidget(parent, Qt::Tool), m_host(host), m_slider(slider)
{
    setObjectName(QStringLiteral("Form11"));
    // Opens centred over the main window, and opened again where it was closed.
    WindowPlacement::opensOver(this, [this] { return parentWidget(); });
    setWindowTitle(QStringLiteral("إعدادات بداية التشغيل"));
    setLayoutDirection(Qt::RightToLeft);
    QFont f(QStringLiteral("Traditional Arabic"));
    f.setPixelSize(21);
    setFont(f);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
    pal.setColor(QPalette::ButtonText, QColor(0x80, 0, 0));
    setPalette(pal);
    resize(952, 420);

    Label1 = new QLabel(QStringLiteral("إختر النسخة القرآنية والإعدادات التي تريدها أن تظهر دائما عند تشغيلك للبرنامج"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);

    RadioButton1 = radio(this, "RadioButton1", QStringLiteral("القرآن الكريم حسب الرسم الأول"));
    RadioButton6 = radio(this, "RadioButton6", QStringLiteral("القرآن الكريم حسب الرسم الأول بـدون تنقيط"));
    RadioButton2 = radio(this, "RadioButton2", QStringLiteral("القرآن الكريم حسب رواية حفص مُشَكَّل"));
    RadioButton3 = radio(this, "RadioButton3", QStringLiteral("القرآن الكريم حسب الرسم الحديث مُشَكَّل"));
    RadioButton4 = radio(this, "RadioButton4", QStringLiteral("القرآن الكريم حسب رواية حفص بدون تشكيل"));
    RadioButton5 = radio(this, "RadioButton5", QStringLiteral("القرآن الكريم حسب الرسم الحديث بدون تشكيل"));
    auto *orthographies = new QButtonGroup(this);
    orthographies->setObjectName(QStringLiteral("orthographies"));
    const QList<QRadioButton *> ortho = {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5, RadioButton6};
    for (int i = 0; i < ortho.size(); ++i) {
        // The ids run 1 to 6 in the list's order, so RadioButton6 carries 6 although the grid
        // shows it second. The id is the number that FormShow reads and BitBtn1Click writes.
        orthographies->addButton(ortho[i], i + 1);
        const int value = i + 1;
        // clicked fires on a user click or click(), but not on setChecked. FormShow can therefore
        // check buttons without choosing an orthography in the host.
        connect(ortho[i], &QRadioButton::clicked, this, [this, value] { orthographyClick(value); });
    }
    RadioButton1->setChecked(true);

    CheckBox1 = check(this, "CheckBox1", QStringLiteral("دمج واو العطف"));
    CheckBox2 = check(this, "CheckBox2", QStringLiteral("إظهار مربع الحروف"));
    CheckBox3 = check(this, "CheckBox3", QStringLiteral("الترقيم الحديث للصفحات"));
    CheckBox3->setToolTip(Choosers::pageNumberingHint());
    CheckBox4 = check(this, "CheckBox4", QStringLiteral("إدراج البسملة"));
    connect(CheckBox1, &QCheckBox::clicked, this, &TForm11::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::clicked, this, &TForm11::CheckBox2Click);
    connect(CheckBox3, &QCheckBox::clicked, this, &TForm11::CheckBox3Click);
    connect(CheckBox4, &QCheckBox::clicked, this, &TForm11::CheckBox4Click);

    TrackBar1 = Tawsi3a::heightTrackBar(this);
    SpinEdit1 = spin(this, "SpinEdit1", 28, 300);
    SpinEdit2 = spin(this, "SpinEdit2", 11, 99);
    SpinEdit3 = spin(this, "SpinEdit3", 24, 200);
    ColorBox1 = colourBox(this, "ColorBox1");
    ColorBox2 = colourBox(this, "ColorBox2");
    // valueChanged fires on programmatic setValue as well. The m_yosmah guard keeps FormShow's
    // loading from reaching the host.
    connect(TrackBar1, &QSlider::valueChanged, this, [this](int v) {
        if (m_yosmah)
            m_host->setDisplayHeight(v);
    });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this](int v) {
        if (m_yosmah)
            m_host->setDisplayFontSize(v);
    });
    connect(SpinEdit2, &QSpinBox::valueChanged, this, [this](int v) {
        if (m_yosmah)
            m_host->setTableFontSize(v);
    });
    connect(SpinEdit3, &QSpinBox::valueChanged, this, [this](int v) {
        if (m_yosmah)
            m_host->setTableRowHeight(v);
    });
    // An index of -1 gives an empty name, which is never passed to the host.
    connect(ColorBox1, &QComboBox::currentIndexChanged, this, [this] {
        if (m_yosmah && !colourName(ColorBox1).isEmpty())
            m_host->setDisplayTextColour(colourName(ColorBox1));
    });
    connect(ColorBox2, &QComboBox::currentIndexChanged, this, [this] {
        if (m_yosmah && !colourName(ColorBox2).isEmpty())
            m_host->setDisplayBackColour(colourName(ColorBox2));
    });

    // The three "ma" buttons sit on Panel2, so disabling the panel disables all of them together.
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    RadioButton7 = radio(Panel2, "RadioButton7", QStringLiteral("دمـج ما الإستفهامية"));
    RadioButton8 = radio(Panel2, "RadioButton8", QStringLiteral("فصل ما الإستفهامية"));
    RadioButton9 = radio(Panel2, "RadioButton9", QStringLiteral("دمـج ما الإستفهامية الأربعة فقط"));
    RadioButton7->setToolTip(maJoinedHint());
    RadioButton9->setToolTip(joinLines({QStringLiteral("المواضع الأربعة لما الإستفهامية التي نقصدها هي:"),
                                        QStringLiteral("سورة النساء الآية 78"), QStringLiteral("سورة الكهف الآية 49"),
                                        QStringLiteral("سورة الفرقان الآية 7"), QStringLiteral("سورة المعارج الآية 36")}));
    auto *maGroup = new QButtonGroup(this);
    maGroup->setObjectName(QStringLiteral("maVariants"));
    auto *maRow = new QHBoxLayout(Panel2);
    const QList<QRadioButton *> ma = {RadioButton7, RadioButton8, RadioButton9};
    for (int i = 0; i < ma.size(); ++i) {
        maGroup->addButton(ma[i], i + 1);
        maRow->addWidget(ma[i]);
        const int value = i + 1;
        connect(ma[i], &QRadioButton::clicked, this, [this, value] { maClick(value); });
    }
    RadioButton9->setChecked(true);

    BitBtn1 = new QPushButton(QStringLiteral("حفظ التغييرات"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setToolTip(QStringLiteral("تطبيق هذه الإعدادات يكون بعد إعادة تشغيل البرنامج"));
    BitBtn3 = new QPushButton(QStringLiteral("الإعدادات الإفتراضية"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    connect(BitBtn1, &QPushButton::clicked, this, &TForm11::BitBtn1Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm11::BitBtn3Click);

    // The control takes the row's spare width, and its caption keeps its natural size.
    auto labelled = [this](const QString &caption, QWidget *control) {
        auto *row = new QHBoxLayout;
        row->addWidget(new QLabel(caption, this));
        row->addWidget(control, 1);
        return row;
    };
    auto *top = new QVBoxLayout(this);
    top->addWidget(Label1);
    auto *grid = new QGridLayout;
    grid->addWidget(RadioButton1, 0, 0);
    grid->addWidget(RadioButton6, 0, 1);
    grid->addWidget(RadioButton2, 1, 0);
    grid->addWidget(RadioButton3, 1, 1);
    grid->addWidget(RadioButton4, 2, 0);
    grid->addWidget(RadioButton5, 2, 1);
    top->addLayout(grid);
    top->addWidget(Panel2);
    auto *checks = new QHBoxLayout;
    for (QCheckBox *c : {CheckBox1, CheckBox2, CheckBox3, CheckBox4})
        checks->addWidget(c);
    top->addLayout(checks);
    top->addLayout(labelled(QStringLiteral("ضبط مساحة مربع العرض"), TrackBar1));
    auto *sizes = new QHBoxLayout;
    sizes->addLayout(labelled(QStringLiteral("حجم خط مربع العرض"), SpinEdit1));
    sizes->addLayout(labelled(QStringLiteral("حجم خط جدول الآيات"), SpinEdit2));
    sizes->addLayout(labelled(QStringLiteral("عرض أسطر جدول الآيات"), SpinEdit3));
    top->addLayout(sizes);
    auto *colours = new QHBoxLayout;
    colours->addLayout(labelled(QStringLiteral("لون خط مربع العرض"), ColorBox1));
    colours->addLayout(labelled(QStringLiteral("لون خلفية مربع العرض"), ColorBox2));
    top->addLayout(colours);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn3);
    top->addLayout(buttons);
}

QRadioButton *TForm11::orthographyButton(int value) const
{
    const QList<QRadioButton *> ortho = {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5, RadioButton6};
    // Values 1 to 6 map to the group's order. Any other value gives null.
    return value >= 1 && value <= ortho.size() ? ortho[value - 1] : nullptr;
}

int TForm11::checkedOrthography() const
{
    for (int v = 1; v <= 6; ++v)
        if (orthographyButton(v)->isChecked())
            return v;
    // 0 means no button is checked, as after checkInGroup with a value that no button carries.
    return 0;
}

int TForm11::checkedMaVariant() const
{
    const QList<QRadioButton *> ma = {RadioButton7, RadioButton8, RadioButton9};
    for (int i = 0; i < ma.size(); ++i)
        if (ma[i]->isChecked())
            return i + 1;
    return 0;
}

QString TForm11::colourName(const QComboBox *box)
{
    // The data is the full colour name, such as "clGreen", not the text shown.
    return box->currentIndex() < 0 ? QString() : box->currentData().toString();
}

void TForm11::selectColour(QComboBox *box, const QString &name)
{
    int found = -1;
    // Names are compared without case. With no match the index is -1, leaving the box empty, and
    // BitBtn1Click then keeps the file's line as it is.
    for (int i = 0; i < box->count() && found < 0; ++i)
        if (box->itemData(i).toString().compare(name, Qt::CaseInsensitive) == 0)
            found = i;
    box->setCurrentIndex(found);
}

void TForm11::showEvent(QShowEvent *e)
{
    // Given back from minimised, the window is as it was.
    if (!e->spontaneous())
        FormShow();
    QWidget::showEvent(e);
    // Done after the base show, once the window and its children are visible.
    if (!e->spontaneous())
        ShowFocus::selectEdit(this);
}

void TForm11::keyPressEvent(QKeyEvent *e)
{
    // As the window's close box: what was previewed stays for this run, the file is untouched.
    if (e->key() == Qt::Key_Escape && !(e->modifiers() & ~Qt::KeypadModifier)) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TForm11::FormShow()
{
    m_yosmah = false;
    // value returns an empty string past the end of the lines. A short file therefore leaves no
    // orthography or "ma" button checked. It also leaves the waw box checked and the other three
    // boxes unchecked.
    const QStringList lines = m_host->settingsLines();
    auto line = [&lines](int i) { return lines.value(i); };
    bool ok = false;
    const int ortho = line(Settings::Orthography).toInt(&ok);
    checkInGroup(findChild<QButtonGroup *>(QStringLiteral("orthographies")), ok ? ortho : 0);
    const int ma = line(Settings::MaVariant).toInt(&ok);
    checkInGroup(findChild<QButtonGroup *>(QStringLiteral("maVariants")), ok ? ma : 0);
    // Orthographies 3 and 5 have no "ma" variants, so the panel is disabled for them.
    Panel2->setEnabled(!isModern(checkedOrthography()));
    // The waw is merged at start unless line 1 says "0".
    CheckBox1->setChecked(line(Settings::WawMode) != kNo);
    CheckBox2->setChecked(line(Settings::LettersBox) == kYes);
    CheckBox3->setChecked(line(Settings::PageNumbering) == kYes);
    CheckBox4->setChecked(line(Settings::Basmala) == kYes);
    TrackBar1->setValue(line(Settings::DisplayHeight).toInt());
    // An empty or non-numeric line reads as 0, which the spin box clamps to its minimum. For
    // example, SpinEdit1 shows 28.
    SpinEdit1->setValue(line(Settings::DisplayFontSize).toInt());
    SpinEdit2->setValue(line(Settings::TableFontSize).toInt());
    SpinEdit3->setValue(line(Settings::RowHeight).toInt());
    selectColour(ColorBox1, line(Settings::TextColour));
    selectColour(ColorBox2, line(Settings::BackColour));
    // The guard opens only once every control holds the loaded value.
    m_yosmah = true;
}

void TForm11::backToDialog()
{
    // A hidden dialog is not brought back up by a preview.
    if (isVisible()) {
        raise();
        activateWindow();
    }
}

void TForm11::orthographyClick(int value)
{
    // Clicks made while FormShow is loading do nothing.
    if (!m_yosmah)
        return;
    m_host->chooseOrthography(value);
    Panel2->setEnabled(!isModern(value));
    backToDialog();
}

void TForm11::maClick(int value)
{
    if (!m_yosmah)
        return;
    m_host->chooseMaVariant(value);
    backToDialog();
}

void TForm11::CheckBox1Click()
{
    if (m_yosmah)
        m_host->setWawMerged(CheckBox1->isChecked());
}

void TForm11::CheckBox2Click()
{
    if (m_yosmah)
        m_host->setLettersBoxShown(CheckBox2->isChecked());
}

void TForm11::CheckBox3Click()
{
    if (m_yosmah)
        m_host->setPageNumberingSwitch(CheckBox3->isChecked());
}

void TForm11::CheckBox4Click()
{
    if (m_yosmah)
        m_host->setBasmala(CheckBox4->isChecked());
}

void TForm11::BitBtn1Click()
{
    QStringList lines = m_host->settingsLines();
    // Missing lines are filled with the default for the same index, so every assignment below is
    // in range. For example, a file of n lines gets defaults for indices n upward.
    while (lines.size() < Settings::kLines)
        lines.append(Settings::defaults().value(lines.size()));
    const int ortho = checkedOrthography();
    // With no orthography checked, 1 is written.
    lines[Settings::Orthography] = QString::number(ortho ? ortho : 1);
    lines[Settings::WawMode] = yesNo(CheckBox1);
    lines[Settings::LettersBox] = yesNo(CheckBox2);
    lines[Settings::PageNumbering] = yesNo(CheckBox3);
    lines[Settings::DisplayHeight] = QString::number(TrackBar1->value());
    lines[Settings::DisplayFontSize] = QString::number(SpinEdit1->value());
    lines[Settings::TableFontSize] = QString::number(SpinEdit2->value());
    lines[Settings::RowHeight] = QString::number(SpinEdit3->value());
    // A line naming a colour the boxes do not offer stays as it is.
    if (!colourName(ColorBox1).isEmpty())
        lines[Settings::TextColour] = colourName(ColorBox1);
    if (!colourName(ColorBox2).isEmpty())
        lines[Settings::BackColour] = colourName(ColorBox2);
    const int ma = checkedMaVariant();
    // With no "ma" variant checked, 1 is written.
    lines[Settings::MaVariant] = QString::number(ma ? ma : 1);
    lines[Settings::Basmala] = yesNo(CheckBox4);
    // On failure the dialog stays open with its values so that the save can be tried again.
    if (!m_host->saveSettings(lines)) {
        Unit10::showMessage(Tawsi3a::saveFailedMessage());
        return;
    }
    close();
}

void TForm11::BitBtn3Click()
{
    // 1. The first script, without the basmala.
    m_yosmah = true;
    RadioButton1->setChecked(true);
    CheckBox4->setChecked(false);
    CheckBox4Click();
    // 2. The first script and the default "ma" variant in force.
    m_host->chooseOrthography(1);
    m_host->chooseMaVariant(3);
    Panel2->setEnabled(true);
    // 3. Waw separated, letters box shown, modern page numbering.
    RadioButton9->setChecked(true);
    CheckBox1->setChecked(false);
    CheckBox1Click();
    CheckBox2->setChecked(true);
    CheckBox2Click();
    CheckBox3->setChecked(true);
    CheckBox3Click();
    // 4. Sizes, also set directly (a box already at its value signals nothing).
    SpinEdit1->setValue(28);
    SpinEdit2->setValue(15);
    SpinEdit3->setValue(30);
    m_host->setTableRowHeight(30);
    m_host->setTableFontSize(15);
    m_host->setDisplayFontSize(28);
    // 5. Colours.
    selectColour(ColorBox1, QStringLiteral("clGreen"));
    selectColour(ColorBox2, QStringLiteral("clWindow"));
    m_host->setDisplayTextColour(QStringLiteral("clGreen"));
    m_host->setDisplayBackColour(QStringLiteral("clWindow"));
    // 6. The letters box shown.
    m_host->setLettersBoxShown(true);
    // 7. The smallest display box, saved at once by the slider.
    m_host->setDisplayHeight(Tawsi3a::kMinimumHeight);
    TrackBar1->setValue(Tawsi3a::kMinimumHeight);
    // m_slider may be null; then only this dialog's track bar and the host are set.
    if (m_slider) {
        m_slider->TrackBar1->setValue(Tawsi3a::kMinimumHeight);
        m_slider->BitBtn1Click();
    }
}
