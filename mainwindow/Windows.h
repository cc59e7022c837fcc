#pragma once
// The secondary windows of the program. createWindows makes them once at start-up, right
// after the main window, in order, hands each the main window as its host and stores them
// here, where the main window reaches them.
class TForm1;
class Tbayna_alayate;
class TForm3;
class TFormunit;
class TForm13;

struct Windows {
    Tbayna_alayate *bayna_alayate = nullptr;  // between-verses window
    TForm3 *form3 = nullptr;                  // word-sort window
    TFormunit *formunit = nullptr;            // group-table window
    TForm13 *form13 = nullptr;                // saved verse lists window
};

// Creates every secondary window, owned by the main window, into main.windows.
void createWindows(TForm1 &main);
