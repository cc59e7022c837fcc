#include "Windows.h"

#include "Unit1.h"
#include "Unit13.h"
#include "Unit3.h"
#include "Unitt.h"
#include "bayna_alayat.h"

void createWindows(TForm1 &main)
{
    Windows &w = main.windows;
    w.bayna_alayate = new Tbayna_alayate(&main, &main);
    w.form3 = new TForm3(&main, &main);
    w.formunit = new TFormunit(&main, &main);
    w.form13 = new TForm13(&main, &main);
}
