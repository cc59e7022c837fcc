/*
 * Builds the secondary windows once and brings up the main window. createWindows creates each
 * window with the main window as its parent, so Qt ownership frees them with it, and stores the
 * pointers in main.windows. For two-argument constructors, such as Tbayna_alayate's, the first
 * argument is the host and the second the parent. The order of creation matters where one window
 * is handed another.
 */
#include "Windows.h"

#include "AboutBox.h"
#include "BetweenVersesWindow.h"
#include "CodeTableWindow.h"
#include "ComparisonWindow.h"
#include "DisplayHeightSlider.h"
#include "DivisionChooser.h"
#include "GoToVerseDialog.h"
#include "GroupTableWindow.h"
#include "ItemListWindow.h"
#include "MainWindow.h"
#include "NotebookWindow.h"
#include "NumberAnalysisWindow.h"
#include "NumericOrderingWindow.h"
#include "PhraseSortWindow.h"
#include "RepetitionOfRepetitionWindow.h"
#include "SavedListsWindow.h"
#include "SingleSurahChooser.h"
#include "StartSettingsDialog.h"
#include "TableStatisticsWindow.h"
#include "TypedTextWindow.h"
#include "VerseChooser.h"
#include "WeightPatternWindow.h"
#include "WindowPlacement.h"
#include "WordSortWindow.h"

void createWindows(TForm1 &main)
{
    Windows &w = main.windows;
    w.propose = new Tpropose(&main);
    w.formunit = new TFormunit(&main, &main);
    w.Form2 = new TForm2(&main, &main);
    w.form3 = new TForm3(&main, &main);
    w.form4 = new TForm4(&main, &main);
    w.form5 = new TForm5(&main, &main);
    w.form6 = new TForm6(&main);
    w.Form8 = new TForm8(&main, &main);
    w.form31 = new TForm31(&main, &main);
    w.form13 = new TForm13(&main, &main);
    w.form15 = new TForm15(&main, &main);
    // The code window loads the current code table and code computation when it is made.
    w.form9 = new TForm9(&main, &main);
    w.mo9raana = new Tmo9raana(&main, &main);
    // The division chooser sets the page numbering of the settings file when it is made.
    w.Ikhtiyar_Souar = new TIkhtiyar_Souar(&main, &main);
    w.bayna_alayate = new Tbayna_alayate(&main, &main);
    w.tawsi3a = new Ttawsi3a(&main, &main);
    // form11 is given tawsi3a, so tawsi3a has to be created first.
    w.form11 = new TForm11(&main, w.tawsi3a, &main);
    w.form20 = new TForm20(&main, &main);
    // ikhtiayr_soar_2 is given form3, so form3 has to exist before this line.
    w.ikhtiayr_soar_2 = new TIkhtiayr_soar_2(&main, w.form3, &main);
    w.ihsaa = new TIhsaa(&main);
    w.tikrar_atikrar = new Ttikrar_atikrar(&main);
    w.form14 = new TForm14(&main, &main);
}

void showMainWindow(TForm1 &main)
{
    // The normal size is recorded before maximising, so a restore returns to that size rather than
    // to whatever size the window had when first made.
    WindowPlacement::sizeBeforeMaximised(&main);
    main.showMaximized();
}
