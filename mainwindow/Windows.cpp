#include "Windows.h"

#include "Unit1.h"
#include "Liste.h"
#include "Unit3.h"
#include "bayna_alayat.h"
#include "mo9arana.h"

void createWindows(TForm1 &main)
{
    Windows &w = main.windows;
    w.bayna_alayate = new Tbayna_alayate(&main, &main);
    w.form3 = new TForm3(&main, &main);
    w.form4 = new TForm4(&main, &main);
    w.mo9raana = new Tmo9raana(&main, &main);
}
