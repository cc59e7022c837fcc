#pragma once
// Reference tables: surahs, juz, hizb and pages, with their lookups, labels and the
// Arabic count phrases. The tables are compile-time constants; the arrays below are the
// copies that start-up fills.
#include <QString>
#include <array>

namespace Tri {

inline constexpr int kVerses = 6236;
inline constexpr int kSurahs = 114;

// Filled once at start-up (entry 0 = 0).
extern std::array<int, 115> f;           // last global verse of surah k
extern std::array<QString, 114> ff;      // name of surah k+1
extern std::array<int, 31> f_jozaa;      // last global verse of juz k
extern std::array<int, 61> f_7isb;       // last global verse of hizb k

void surah_souar();
void ism_soura();
void ayat_jozaa();
void ayat_7isb();

QString name_surah(int v);       // "001-الفاتحة"; empty outside 1..6236
int number_aya(int v);           // verse number within its surah; 0 outside
QString adad_ayat(int k);        // verse count of surah k as text; empty outside 1..114
int surah(int k);                // first global verse of surah k; 1 outside
QString aljozaa(int v);
QString al7izb(int v);
QString ayatayn(int n);
QString souratayn(int n);
QString kalimatayn(int n);

// Lookups that do not depend on the filled arrays.
int surahOfVerse(int v);         // 1..114, 0 outside
QString surahName(int k);        // name of surah k (1..114), empty outside
int revelationOrder(int k);      // order of revelation of surah k
int surahKind(int k);            // 1 Meccan, 2 Medinan

} // namespace Tri

namespace Tri2 {

extern std::array<int, 605> f_saf7a;     // last global verse of page k under the numbering in force

// The page numbering in force: true = modern (the default), false = the older one.
// The division chooser's check box drives it.
extern bool modernPages;

void ayat_saf7a();               // fills f_saf7a for the numbering in force
QString asaf7a(int v);

} // namespace Tri2
