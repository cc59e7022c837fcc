// Zilmora: counting and searching the text of the Quran.
#include "FileDialog.h"
#include "MainWindow.h"
#include "MessageBox.h"
#include "NumberInputBox.h"
#include "Platform.h"
#include "TextInputBox.h"
#include "Windows.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zilmora"));
    QApplication::setLayoutDirection(Qt::RightToLeft);
    FileDialog::setUpApplication();   // Qt's texts in Arabic, its settings in the data folder
    Platform::installFontSubstitutions();

    // The windows of the program, created once at start-up, the main window first.
    TForm1 form1;
    createWindows(form1);  // the secondary windows, in order, each with its host
    Form10();    // message box
    idkhal();    // numeric input box
    idkhal2();   // text input box
    showMainWindow(form1);
    return app.exec();
}
