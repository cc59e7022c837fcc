#pragma once
// The secondary windows of the program. createWindows makes them once at start-up, right
// after the main window, in order, hands each the main window as its host and stores them
// here, where the main window reaches them.
class TForm1;
class TForm2;
class TForm8;
class TIkhtiyar_Souar;
class Tbayna_alayate;
class TForm3;
class TFormunit;
class TForm31;
class TForm4;
class Tmo9raana;
class TForm6;
class TForm5;
class Tpropose;
class TForm13;
class TForm11;
class Ttawsi3a;
class TForm20;
class TIkhtiayr_soar_2;
class TIhsaa;
class Ttikrar_atikrar;
class TForm14;
class TForm15;
class TForm9;

struct Windows {
    TForm2 *Form2 = nullptr;                  // go-to-verse dialog
    TForm8 *Form8 = nullptr;                  // verse chooser
    TIkhtiyar_Souar *Ikhtiyar_Souar = nullptr; // division chooser
    Tbayna_alayate *bayna_alayate = nullptr;  // between-verses window
    TForm3 *form3 = nullptr;                  // word-sort window
    TFormunit *formunit = nullptr;            // group-table window
    TForm31 *form31 = nullptr;                // phrase-sort window
    TForm4 *form4 = nullptr;                  // item-list window
    Tmo9raana *mo9raana = nullptr;            // comparison window
    TForm6 *form6 = nullptr;                  // number analysis window
    TForm5 *form5 = nullptr;                  // notebook
    Tpropose *propose = nullptr;              // about box
    TForm13 *form13 = nullptr;                // saved verse lists window
    Ttawsi3a *tawsi3a = nullptr;              // display-box slider
    TForm11 *form11 = nullptr;                // start-up settings dialog
    TForm20 *form20 = nullptr;                // weight pattern window
    TIkhtiayr_soar_2 *ikhtiayr_soar_2 = nullptr; // single-surah chooser
    TIhsaa *ihsaa = nullptr;                  // table-statistics window
    Ttikrar_atikrar *tikrar_atikrar = nullptr; // repetition-of-repetition window
    TForm14 *form14 = nullptr;                // numeric ordering window
    TForm15 *form15 = nullptr;                // typed-text window
    TForm9 *form9 = nullptr;                  // letter code table window
};

// Creates every secondary window, owned by the main window, into main.windows.
void createWindows(TForm1 &main);

// Shows the main window as the program starts: maximised, with a size and place of its own
// within the free area of its screen, where it comes back to when it is restored and where it
// stands when no window manager maximises it.
void showMainWindow(TForm1 &main);
