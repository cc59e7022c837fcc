#pragma once
// The display-box slider: sets the height of the main window's display box as it moves and
// saves it as settings line 4. Modal.
#include <QDialog>

class Host;
class QPushButton;
class QSlider;

class Ttawsi3a : public QDialog
{
    Q_OBJECT
public:
    explicit Ttawsi3a(Host *host, QWidget *parent = nullptr);

    QSlider *TrackBar1 = nullptr;
    QPushButton *BitBtn1 = nullptr;  // save

    void TrackBar1Change();
    // Line 4 becomes the slider's position and the settings are saved; the slider closes.
    // A failed save is told in the message box and the slider stays. False then.
    bool BitBtn1Click();

protected:
    void showEvent(QShowEvent *e) override;

private:
    Host *m_host;
};

namespace Tawsi3a {
// The tallest display box the sliders offer: the screen's height less 175 pixels (at least
// the smallest height, 151).
int maximumHeight(const QWidget *w);
inline constexpr int kMinimumHeight = 151;
// The track bar of the display box's height: 151 up to maximumHeight(parent), pages of 100,
// ticks every 500 on both sides.
QSlider *heightTrackBar(QWidget *parent);
// The message of a settings file that could not be written.
QString saveFailedMessage();
} // namespace Tawsi3a
