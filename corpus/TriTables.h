#pragma once
// Reference tables: surahs, juz, hizb and pages, with their lookups, labels and the
// Arabic count phrases. The tables are compile-time constants and every lookup reads them,
// so the lookups answer from the first moment on; the arrays f, ff, f_jozaa, f_7isb and
// Tri2::f_saf7a are the copies that start-up fills for the code that walks them directly.
#include <QString>
#include <array>
#include <string_view>

namespace Tri {

inline constexpr int kVerses = 6236;
inline constexpr int kSurahs = 114;
inline constexpr int kJuz = 30;
inline constexpr int kHizbs = 60;

// Surah k is entry k-1 of each of these.
inline constexpr std::array<int, kSurahs> kSurahVerseCounts = {
    7, 286, 200, 176, 120, 165, 206, 75, 129, 109,
    123, 111, 43, 52, 99, 128, 111, 110, 98, 135,
    112, 78, 118, 64, 77, 227, 93, 88, 69, 60,
    34, 30, 73, 54, 45, 83, 182, 88, 75, 85,
    54, 53, 89, 59, 37, 35, 38, 29, 18, 45,
    60, 49, 62, 55, 78, 96, 29, 22, 24, 13,
    14, 11, 11, 18, 12, 12, 30, 52, 52, 44,
    28, 28, 20, 56, 40, 31, 50, 40, 46, 42,
    29, 19, 36, 25, 22, 17, 19, 26, 30, 20,
    15, 21, 11, 8, 8, 19, 5, 8, 8, 11,
    11, 8, 3, 9, 5, 4, 7, 3, 6, 3,
    5, 4, 5, 6,
};

inline constexpr std::array<int, kSurahs> kSurahFirstVerses = {
    1, 8, 294, 494, 670, 790, 955, 1161, 1236, 1365,
    1474, 1597, 1708, 1751, 1803, 1902, 2030, 2141, 2251, 2349,
    2484, 2596, 2674, 2792, 2856, 2933, 3160, 3253, 3341, 3410,
    3470, 3504, 3534, 3607, 3661, 3706, 3789, 3971, 4059, 4134,
    4219, 4273, 4326, 4415, 4474, 4511, 4546, 4584, 4613, 4631,
    4676, 4736, 4785, 4847, 4902, 4980, 5076, 5105, 5127, 5151,
    5164, 5178, 5189, 5200, 5218, 5230, 5242, 5272, 5324, 5376,
    5420, 5448, 5476, 5496, 5552, 5592, 5623, 5673, 5713, 5759,
    5801, 5830, 5849, 5885, 5910, 5932, 5949, 5968, 5994, 6024,
    6044, 6059, 6080, 6091, 6099, 6107, 6126, 6131, 6139, 6147,
    6158, 6169, 6177, 6180, 6189, 6194, 6198, 6205, 6208, 6214,
    6217, 6222, 6226, 6231,
};

// Order of revelation (the main window's hidden list tanzil).
inline constexpr std::array<int, kSurahs> kRevelationOrder = {
    5, 87, 89, 92, 112, 55, 39, 88, 113, 51,
    52, 53, 96, 72, 54, 70, 50, 69, 44, 45,
    73, 103, 74, 102, 42, 47, 48, 49, 85, 84,
    57, 75, 90, 58, 43, 41, 56, 38, 59, 60,
    61, 62, 63, 64, 65, 66, 95, 111, 106, 34,
    67, 76, 23, 37, 97, 46, 94, 105, 101, 91,
    109, 110, 104, 108, 99, 107, 77, 2, 78, 79,
    71, 40, 3, 4, 31, 98, 33, 80, 81, 24,
    7, 82, 86, 83, 27, 36, 8, 68, 10, 35,
    26, 9, 11, 12, 28, 1, 25, 100, 93, 14,
    30, 16, 13, 32, 19, 29, 17, 15, 18, 114,
    6, 22, 20, 21,
};

// 1 Meccan, 2 Medinan (the main window's hidden list maki_madani).
inline constexpr std::array<int, kSurahs> kSurahKinds = {
    1, 2, 2, 2, 2, 1, 1, 2, 2, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1,
    1, 1, 2, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 1, 1, 1, 1, 1, 2, 1, 2,
    2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2,
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    1, 1, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1,
};

inline constexpr std::array<std::u16string_view, kSurahs> kSurahNames = {
    u"الفاتحة", // 1
    u"البقرة", // 2
    u"آل عمران", // 3
    u"النساء", // 4
    u"المائدة", // 5
    u"الأنعام", // 6
    u"الأعراف", // 7
    u"الأنفال", // 8
    u"التوبة", // 9
    u"يونس", // 10
    u"هود", // 11
    u"يوسف", // 12
    u"الرعد", // 13
    u"إبراهيم", // 14
    u"الحجر", // 15
    u"النحل", // 16
    u"الإسراء", // 17
    u"الكهف", // 18
    u"مريم", // 19
    u"طه", // 20
    u"الأنبياء", // 21
    u"الحج", // 22
    u"المؤمنون", // 23
    u"النور", // 24
    u"الفرقان", // 25
    u"الشعراء", // 26
    u"النمل", // 27
    u"القصص", // 28
    u"العنكبوت", // 29
    u"الروم", // 30
    u"لقمان", // 31
    u"السجدة", // 32
    u"الأحزاب", // 33
    u"سبأ", // 34
    u"فاطر", // 35
    u"يس", // 36
    u"الصافات", // 37
    u"ص", // 38
    u"الزمر", // 39
    u"غافر", // 40
    u"فصلت", // 41
    u"الشورى", // 42
    u"الزخرف", // 43
    u"الدخان", // 44
    u"الجاثية", // 45
    u"الأحقاف", // 46
    u"محمد", // 47
    u"الفتح", // 48
    u"الحجرات", // 49
    u"ق", // 50
    u"الذاريات", // 51
    u"الطور", // 52
    u"النجم", // 53
    u"القمر", // 54
    u"الرحمن", // 55
    u"الواقعة", // 56
    u"الحديد", // 57
    u"المجادلة", // 58
    u"الحشر", // 59
    u"الممتحنة", // 60
    u"الصف", // 61
    u"الجمعة", // 62
    u"المنافقون", // 63
    u"التغابن", // 64
    u"الطلاق", // 65
    u"التحريم", // 66
    u"الملك", // 67
    u"القلم", // 68
    u"الحاقة", // 69
    u"المعارج", // 70
    u"نوح", // 71
    u"الجن", // 72
    u"المزمل", // 73
    u"المدثر", // 74
    u"القيامة", // 75
    u"الإنسان", // 76
    u"المرسلات", // 77
    u"النبأ", // 78
    u"النازعات", // 79
    u"عبس", // 80
    u"التكوير", // 81
    u"الانفطار", // 82
    u"المطففين", // 83
    u"الانشقاق", // 84
    u"البروج", // 85
    u"الطارق", // 86
    u"الأعلى", // 87
    u"الغاشية", // 88
    u"الفجر", // 89
    u"البلد", // 90
    u"الشمس", // 91
    u"الليل", // 92
    u"الضحى", // 93
    u"الشرح", // 94
    u"التين", // 95
    u"العلق", // 96
    u"القدر", // 97
    u"البينة", // 98
    u"الزلزلة", // 99
    u"العاديات", // 100
    u"القارعة", // 101
    u"التكاثر", // 102
    u"العصر", // 103
    u"الهمزة", // 104
    u"الفيل", // 105
    u"قريش", // 106
    u"الماعون", // 107
    u"الكوثر", // 108
    u"الكافرون", // 109
    u"النصر", // 110
    u"المسد", // 111
    u"الإخلاص", // 112
    u"الفلق", // 113
    u"الناس", // 114
};

namespace detail {
constexpr std::array<int, kSurahs + 1> surahEnds()
{
    std::array<int, kSurahs + 1> e{};
    for (int k = 1; k <= kSurahs; ++k)
        e[k] = e[k - 1] + kSurahVerseCounts[k - 1];
    return e;
}
} // namespace detail

// Entry k: last global verse of surah k (entry 0 = 0).
inline constexpr std::array<int, kSurahs + 1> kSurahEnds = detail::surahEnds();

// Entry k: last global verse of juz k (entry 0 = 0).
inline constexpr std::array<int, kJuz + 1> kJuzEnds = {
    0, 148, 259, 385, 516, 640, 750, 899, 1041, 1200,
    1327, 1478, 1648, 1802, 2029, 2214, 2483, 2673, 2875, 3214,
    3385, 3563, 3732, 4089, 4264, 4510, 4705, 5104, 5241, 5672,
    6236,
};

// Entry k: last global verse of hizb k (entry 0 = 0); hizb 2j ends where juz j ends.
inline constexpr std::array<int, kHizbs + 1> kHizbEnds = {
    0, 81, 148, 209, 259, 307, 385, 463, 516, 580,
    640, 695, 750, 824, 899, 954, 1041, 1124, 1200, 1268,
    1327, 1389, 1478, 1556, 1648, 1725, 1802, 1951, 2029, 2127,
    2214, 2348, 2483, 2595, 2673, 2811, 2875, 3042, 3214, 3302,
    3385, 3490, 3563, 3629, 3732, 3932, 4089, 4173, 4264, 4348,
    4510, 4600, 4705, 4901, 5104, 5177, 5241, 5447, 5672, 5948,
    6236,
};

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
QString aljozaa(int v, bool shortForm);   // short form "01".."30", else "001 - الجزء"; empty outside
QString al7izb(int v, bool shortForm);    // short form "01".."60", else "001 - الحزب"; empty outside
QString ayatayn(int n);          // count phrase for n verses (empty below 0 and above 6236)
QString souratayn(int n);        // count phrase for n surahs (empty below 0 and above 114)
QString kalimatayn(int n);       // count phrase for n words

// Lookups that do not depend on the filled arrays.
int surahOfVerse(int v);         // 1..114, 0 outside
QString surahName(int k);        // name of surah k (1..114), empty outside
int revelationOrder(int k);      // order of revelation of surah k; 0 outside
int surahKind(int k);            // 1 Meccan, 2 Medinan; 0 outside
int juzOfVerse(int v);           // 1..30, 0 outside
int hizbOfVerse(int v);          // 1..60, 0 outside

} // namespace Tri

namespace Tri2 {

inline constexpr int kPages = 604;

// Entry k: last global verse of page k in the modern numbering (entry 0 = 0).
inline constexpr std::array<int, kPages + 1> kModernPageEnds = {
    0,
    7, 12, 23, 31, 36, 44, 55, 64, 68, 76,
    83, 90, 95, 100, 108, 112, 119, 126, 133, 141,
    148, 152, 160, 170, 176, 183, 188, 193, 197, 203,
    209, 217, 222, 226, 231, 237, 240, 244, 252, 255,
    259, 263, 266, 271, 276, 281, 288, 289, 293, 302,
    308, 315, 322, 330, 338, 345, 354, 363, 370, 376,
    384, 393, 401, 408, 414, 425, 433, 441, 446, 450,
    458, 466, 473, 479, 487, 493, 499, 504, 507, 512,
    516, 519, 526, 530, 537, 544, 552, 558, 567, 572,
    579, 584, 587, 594, 598, 606, 614, 620, 627, 633,
    640, 647, 655, 663, 668, 671, 674, 678, 682, 686,
    692, 700, 705, 710, 714, 719, 726, 733, 739, 746,
    752, 759, 764, 772, 777, 782, 789, 797, 807, 816,
    824, 833, 841, 848, 857, 862, 870, 879, 883, 890,
    899, 907, 913, 919, 926, 931, 935, 940, 946, 954,
    965, 976, 984, 991, 997, 1005, 1011, 1021, 1027, 1035,
    1041, 1049, 1058, 1074, 1084, 1091, 1097, 1103, 1109, 1113,
    1117, 1124, 1132, 1141, 1149, 1160, 1168, 1176, 1185, 1193,
    1200, 1205, 1212, 1221, 1229, 1235, 1241, 1248, 1255, 1261,
    1266, 1271, 1275, 1282, 1289, 1296, 1303, 1307, 1314, 1321,
    1328, 1334, 1341, 1346, 1352, 1357, 1364, 1370, 1378, 1384,
    1389, 1397, 1406, 1417, 1425, 1434, 1442, 1452, 1461, 1470,
    1478, 1485, 1492, 1501, 1510, 1518, 1526, 1535, 1544, 1554,
    1561, 1570, 1581, 1590, 1600, 1610, 1618, 1626, 1633, 1639,
    1648, 1659, 1665, 1674, 1682, 1691, 1699, 1707, 1712, 1720,
    1725, 1735, 1741, 1749, 1755, 1760, 1768, 1774, 1783, 1792,
    1802, 1817, 1833, 1853, 1872, 1892, 1907, 1915, 1927, 1935,
    1943, 1955, 1965, 1973, 1980, 1988, 1994, 2003, 2011, 2019,
    2029, 2036, 2046, 2056, 2067, 2078, 2087, 2095, 2104, 2115,
    2125, 2133, 2144, 2155, 2160, 2167, 2174, 2185, 2193, 2201,
    2214, 2223, 2237, 2250, 2261, 2275, 2288, 2301, 2314, 2326,
    2345, 2360, 2385, 2399, 2412, 2424, 2435, 2446, 2461, 2473,
    2483, 2493, 2507, 2518, 2527, 2540, 2555, 2564, 2573, 2584,
    2595, 2600, 2610, 2618, 2625, 2633, 2641, 2650, 2659, 2667,
    2673, 2690, 2700, 2715, 2732, 2747, 2762, 2777, 2791, 2801,
    2811, 2818, 2822, 2827, 2834, 2844, 2849, 2852, 2857, 2866,
    2875, 2887, 2898, 2910, 2922, 2932, 2951, 2971, 2992, 3015,
    3043, 3068, 3091, 3115, 3138, 3159, 3172, 3181, 3194, 3203,
    3214, 3222, 3235, 3247, 3257, 3265, 3273, 3280, 3287, 3295,
    3302, 3311, 3322, 3329, 3336, 3346, 3354, 3363, 3370, 3378,
    3385, 3392, 3403, 3414, 3424, 3433, 3441, 3450, 3459, 3469,
    3480, 3488, 3497, 3503, 3514, 3523, 3533, 3539, 3548, 3555,
    3563, 3568, 3576, 3583, 3587, 3595, 3606, 3613, 3620, 3628,
    3637, 3645, 3654, 3663, 3671, 3678, 3690, 3698, 3704, 3717,
    3732, 3745, 3759, 3775, 3788, 3812, 3839, 3864, 3890, 3914,
    3941, 3970, 3986, 3996, 4012, 4031, 4053, 4063, 4068, 4079,
    4089, 4098, 4105, 4114, 4125, 4132, 4140, 4149, 4158, 4166,
    4173, 4182, 4191, 4199, 4210, 4218, 4229, 4238, 4247, 4256,
    4264, 4272, 4282, 4287, 4294, 4303, 4316, 4323, 4335, 4347,
    4358, 4372, 4385, 4398, 4414, 4432, 4453, 4473, 4486, 4495,
    4505, 4515, 4524, 4530, 4538, 4545, 4556, 4564, 4574, 4583,
    4592, 4598, 4606, 4611, 4616, 4623, 4630, 4645, 4665, 4681,
    4705, 4726, 4749, 4766, 4784, 4810, 4828, 4852, 4873, 4895,
    4919, 4942, 4970, 4995, 5029, 5055, 5078, 5086, 5093, 5099,
    5104, 5110, 5115, 5125, 5129, 5135, 5142, 5150, 5155, 5161,
    5168, 5177, 5185, 5192, 5199, 5208, 5217, 5222, 5229, 5236,
    5241, 5253, 5267, 5287, 5313, 5331, 5358, 5385, 5415, 5429,
    5447, 5460, 5475, 5494, 5513, 5542, 5570, 5596, 5616, 5641,
    5672, 5702, 5728, 5758, 5798, 5829, 5852, 5881, 5908, 5931,
    5958, 5989, 6015, 6041, 6067, 6092, 6118, 6135, 6151, 6176,
    6193, 6207, 6221, 6236,
};

// The older numbering ends these pages elsewhere; every other page end is shared.
struct PageEndDifference {
    int page;
    int modernEnd;
    int olderEnd;
};

inline constexpr std::array<PageEndDifference, 25> kOlderPageDifferences = {{
    {120, 746, 745},
    {121, 752, 751},
    {122, 759, 758},
    {144, 919, 920},
    {531, 4919, 4917},
    {532, 4942, 4941},
    {533, 4970, 4968},
    {564, 5287, 5286},
    {567, 5358, 5357},
    {569, 5415, 5414},
    {575, 5513, 5512},
    {583, 5728, 5727},
    {585, 5798, 5800},
    {587, 5852, 5854},
    {588, 5881, 5882},
    {589, 5908, 5909},
    {591, 5958, 5963},
    {592, 5989, 5993},
    {593, 6015, 6016},
    {594, 6041, 6043},
    {595, 6067, 6072},
    {596, 6092, 6098},
    {597, 6118, 6125},
    {598, 6135, 6137},
    {599, 6151, 6155},

}};

namespace detail {
constexpr std::array<int, kPages + 1> olderPageEnds()
{
    std::array<int, kPages + 1> e = kModernPageEnds;
    for (const PageEndDifference &d : kOlderPageDifferences)
        e[d.page] = d.olderEnd;
    return e;
}
} // namespace detail

// Entry k: last global verse of page k in the older numbering (entry 0 = 0).
inline constexpr std::array<int, kPages + 1> kOlderPageEnds = detail::olderPageEnds();

// The page numbering in force: true = modern (the default), false = the older one.
// The division chooser's check box drives it and calls ayat_saf7a after every change.
extern bool modernPages;

extern std::array<int, 605> f_saf7a;     // last global verse of page k under the numbering in force

const std::array<int, kPages + 1> &pageEnds(bool modern);   // the page table of a numbering

void ayat_saf7a();               // fills f_saf7a for the numbering in force
int pageOfVerse(int v);          // page of v under the numbering in force: 1..604, 0 outside
QString asaf7a(int v, bool shortForm);    // short form "1".."604", else "001 - الصفحة"; empty outside

} // namespace Tri2
