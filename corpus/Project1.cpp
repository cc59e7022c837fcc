// Zilmora: counting and searching the text of the Quran.
#include "Platform.h"
#include "Unit1.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zilmora"));
    QApplication::setLayoutDirection(Qt::RightToLeft);
    Platform::installFontSubstitutions();

    TForm1 form1;
    // Maximised even where no window manager does it for us.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        form1.setGeometry(screen->availableGeometry());
    form1.showMaximized();
    return app.exec();
}
