#pragma once
// The start-up settings dialog: edits the settings lines the program applies when it starts,
// shows each change at once on the main window (through the main window's own items and
// parts), and saves the settings file. Not modal.
#include <QWidget>

class Host;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QWidget;
class Ttawsi3a;

class TForm11 : public QWidget
{
    Q_OBJECT
public:
    // slider: the display-box slider, whose save the defaults button runs.
    TForm11(Host *host, Ttawsi3a *slider, QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    // Orthographies, in the order of the values of settings line 0 ("1".."6").
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr,
                 *RadioButton4 = nullptr, *RadioButton5 = nullptr, *RadioButton6 = nullptr;
    QCheckBox *CheckBox1 = nullptr;   // waw merged (line 1)
    QCheckBox *CheckBox2 = nullptr;   // letters box shown (line 2)
    QCheckBox *CheckBox3 = nullptr;   // modern page numbering (line 3)
    QSlider *TrackBar1 = nullptr;     // display-box height (line 4)
    QSpinBox *SpinEdit1 = nullptr;    // display-box font size (line 5)
    QSpinBox *SpinEdit2 = nullptr;    // table font size (line 6)
    QSpinBox *SpinEdit3 = nullptr;    // table row height (line 7)
    QComboBox *ColorBox1 = nullptr;   // display-box text colour (line 8)
    QComboBox *ColorBox2 = nullptr;   // display-box background (line 9)
    QWidget *Panel2 = nullptr;        // the "ma" choices
    QRadioButton *RadioButton7 = nullptr, *RadioButton8 = nullptr, *RadioButton9 = nullptr;  // line 12: "1".."3"
    QCheckBox *CheckBox4 = nullptr;   // basmala inserted (line 13)
    QPushButton *BitBtn1 = nullptr;   // save
    QPushButton *BitBtn3 = nullptr;   // defaults

    // The orthography button of a settings line 0 value (1..6), and back.
    QRadioButton *orthographyButton(int value) const;
    int checkedOrthography() const;   // 0 when none is checked
    int checkedMaVariant() const;     // 0 when none is checked
    // The colour name a colour box shows ("" when none).
    static QString colourName(const QComboBox *box);

    void FormShow();                  // loads the controls from the settings lines
    void BitBtn1Click();              // save and close
    void BitBtn3Click();              // defaults
    void orthographyClick(int value);
    void maClick(int value);
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox3Click();
    void CheckBox4Click();

protected:
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;   // Escape closes without saving

private:
    void selectColour(QComboBox *box, const QString &name);
    void backToDialog();
    Host *m_host;
    Ttawsi3a *m_slider;
    bool m_yosmah = false;            // the change handlers act on the main window
};
