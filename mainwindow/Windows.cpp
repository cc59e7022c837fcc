#include "Windows.h"

#include "Unit1.h"
#include "bayna_alayat.h"

void createWindows(TForm1 &main)
{
    Windows &w = main.windows;
    w.bayna_alayate = new Tbayna_alayate(&main, &main);
}
