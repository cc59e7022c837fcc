/*
 * Puts the shared state back to its start values: the Unit1 variables one by one, the option flags
 * through Options::reset, and the code table and reference arrays by filling them with zeros or
 * empty strings.
 */
#include "Globals.h"

#include "Options.h"
#include "TriCodes.h"
#include "TriTables.h"

void resetState()
{
    using namespace Unit1;
    // Unit1::waw is a reference into corpus(), so it needs no line of its own below.
    corpus() = Corpus();   // the waw mode with it
    ayat = true;
    clos = false;
    ze.clear();
    h_s = _hs = QStringLiteral("    الحروف ");
    _h = QStringLiteral("الحروف");
    _ah = QStringLiteral("عدد الحروف");
    akhir_aya = akhir_soura = QStringLiteral("1");
    motabik = false;
    talwee = true;
    talween_mostakil = false;
    colors = 255;
    clkhat.clear();
    farzi = false;
    idkh.clear();
    baht_tabi3.clear();
    baht_mostakil = false;
    tadakhul = false;
    N289 = N290 = false;
    N291 = true;
    s.clear();
    j = 0;
    a.clear();
    b.clear();
    na3am = tantahi = false;
    zi = n = 0;
    ar3ibara2.clear();
    y = adk = 0;
    all = false;
    ctr_int = 1;
    ti = 0;
    s_hifdh.clear();
    p9 = 0;
    t.clear();

    Options::reset();

    Tri::shif.fill(0);
    Tri::f.fill(0);
    Tri::ff.fill(QString());
    Tri::f_jozaa.fill(0);
    Tri::f_7isb.fill(0);
    Tri2::modernPages = true;
    Tri2::f_saf7a.fill(0);
}
