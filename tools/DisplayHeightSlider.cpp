/*
 * Runs the dialog that sets the height of the main window's display box. Its track bar covers 151
 * up to the screen height less 175. Each move of the bar sets the host's display height at once.
 * Save writes the bar's value into the host's settings lines and closes the dialog only if the
 * write succeeds. Each non-spontaneous show first puts the bar back at the host's current height.
 */
#include "DisplayHeightSlider.h"

#include "Host.h"
#include "MessageBox.h"
#include "Settings.h"
#include "TextFile.h"
#include "TriUtils.h"
#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSlider>

namespace Tawsi3a {

// The widget's own screen is used, then the primary screen, then 768 if there is no screen at all;
// e.g. a 1080-high screen gives 905, and any screen under 326 high still gives 151.
int maximumHeight(const QWidget *w)
{
    const QScreen *s = w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    const int screenHeight = s ? s->geometry().height() : 768;
    return qMax(kMinimumHeight, screenHeight - 175);
}

QSlider *heightTrackBar(QWidget *parent)
{
    auto *bar = new QSlider(Qt::Horizontal, parent);
    bar->setObjectName(QStringLiteral("TrackBar1"));
    bar->setMinimum(kMinimumHeight);
    bar->setMaximum(maximumHeight(parent));
    bar->setPageStep(100);
    bar->setTickInterval(500);
    bar->setTickPosition(QSlider::TicksBothSides);
    return bar;
}

QString saveFailedMessage()
{
    // An empty settings path is shown as bidaya2.txt in the message, while the path itself is
    // still passed to failureMessage as it is.
    const QString path = Settings::filePath();
    return TextFile::failureMessage(QStringLiteral("تعذر حفظ ملف الإعدادات\n")
                                        + Tri::isolatedPath(path.isEmpty() ? QStringLiteral("bidaya2.txt") : path),
                                    path);
}

} // namespace Tawsi3a

Ttawsi3a::Ttawsi3a(Host *host, QWidget *parent) : QDialog(parent), m_host(host)
{
    setObjectName(QStringLiteral("tawsi3a"));
    // Opens centred over the main window, and opened again where it was closed.
    WindowPlacement::opensOver(this, [this] { return parentWidget(); });
    setWindowTitle(QStringLiteral("ضبط مساحة مربع العرض"));
    setLayoutDirection(Qt::RightToLeft);
    setModal(true);
    resize(378, 87);

    TrackBar1 = Tawsi3a::heightTrackBar(this);

    BitBtn1 = new QPushButton(QStringLiteral("حفظ "), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setToolTip(QStringLiteral("إضغط على هذا الزر كي تحفظ مساحة مربع العرض"));

    auto *row = new QHBoxLayout(this);
    row->addWidget(TrackBar1, 1);
    row->addWidget(BitBtn1);

    connect(TrackBar1, &QSlider::valueChanged, this, &Ttawsi3a::TrackBar1Change);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

void Ttawsi3a::showEvent(QShowEvent *e)
{
    // Only a show made by the program resets the bar, not a restore from minimised; if the value
    // differs, setValue emits valueChanged and TrackBar1Change hands the same height back to the
    // host.
    if (!e->spontaneous())
        TrackBar1->setValue(m_host->displayHeight());
    QDialog::showEvent(e);
}

void Ttawsi3a::TrackBar1Change()
{
    m_host->setDisplayHeight(TrackBar1->value());
}

bool Ttawsi3a::BitBtn1Click()
{
    QStringList lines = m_host->settingsLines();
    // A settings list too short to hold the display-height line leaves everything as it was, shows
    // no message and returns false.
    if (lines.size() <= Settings::DisplayHeight)
        return false;
    lines[Settings::DisplayHeight] = QString::number(TrackBar1->value());
    if (!m_host->saveSettings(lines)) {
        Unit10::showMessage(Tawsi3a::saveFailedMessage());
        return false;
    }
    // Closing comes only after the save succeeded, so a failed save leaves the slider open with
    // its value.
    close();
    return true;
}
