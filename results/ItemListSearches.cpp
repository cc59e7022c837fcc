// The item-list window's search submenus: the verse and surah searches by list and the word
// search by list. The main window runs them (Host) with the options of this window's boxes.
#include "ItemListWindow.h"

#include "Host.h"
#include "ItemLists.h"
#include "MenuItems.h"

#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QMenu>

namespace {

// One search kind shown twice: its item's object name in the verse submenu, its object name in the
// surah submenu, and the caption they share.
struct SearchItem {
    const char *verseName;
    const char *surahName;
    const char *caption;  // with %1 for "العناصر" or "العبارات"
    ListSearch::Kind kind;
};

// buildSearchMenus and searchMenusPopup pair these six entries with their verse and surah actions
// by index. Reordering the table without the action arrays would bind captions and kinds to the
// wrong items.
const SearchItem kSearches[] = {
    {"N4", "N27", "يوجد بها إحدى %1 على الأقل", ListSearch::Kind::AtLeastOne},
    {"N5", "N25", "يوجد بها كل %1 معا دون مراعاة الترتيب", ListSearch::Kind::All},
    {"N33", "N34", "يوجد بها كل %1 معا مع مراعاة الترتيب", ListSearch::Kind::InOrder},
    {"N1", "N30", "تبدأ بإحدى %1", ListSearch::Kind::Begins},
    {"N2", "N31", "تنتهي بإحدى %1", ListSearch::Kind::Ends},
    {"N3", "N32", "تبدأ و تنتهي بإحدى %1", ListSearch::Kind::BeginsAndEnds},
};

// Fills %1 with the phrase noun when phrases is true, and with the item noun otherwise.
QString searchCaption(const SearchItem &s, bool phrases)
{
    return QString::fromUtf8(s.caption).arg(phrases ? QStringLiteral("العبارات") : QStringLiteral("العناصر"));
}

} // namespace

void TForm4::buildSearchMenus()
{
    // Pointers to the member fields, so the loop can store each new action in its field.
    QAction **verses[] = {&N4, &N5, &N33, &N1, &N2, &N3};
    QAction **surahs[] = {&N27, &N25, &N34, &N30, &N31, &N32};
    for (int i = 0; i < 6; ++i) {
        const SearchItem &s = kSearches[i];
        *verses[i] = addMenuItem(N46, s.verseName, searchCaption(s, false));
        *surahs[i] = addMenuItem(N8, s.surahName, searchCaption(s, false));
        // The verse and surah items of one kind both call listSearch with the same kind. Which
        // submenu is enabled is decided in PopupMenu1Popup.
        for (QAction *a : {*verses[i], *surahs[i]})
            connect(a, &QAction::triggered, this, [this, kind = s.kind] { listSearch(kind); });
    }
    // The word items are in a different order from kSearches. Each passes its index plus one, so
    // N36 gives mode 1 and N41 gives 6, and ListSearch::wordKind turns that into a kind.
    const char *wordNames[] = {"N36", "N37", "N38", "N39", "N40", "N41"};
    const QString wordCaptions[] = {
        QStringLiteral("يوجد بها كل العناصر معا دون مراعاة الترتيب"),
        QStringLiteral("يوجد بها كل العناصر معا مع مراعاة الترتيب"),
        QStringLiteral("يوجد بها أحد العناصر على الأقل"),
        QStringLiteral("تبدأ بأحد العناصر"),
        QStringLiteral("تنتهي بأحد العناصر"),
        QStringLiteral("تبدأ وتنتهي بأحد العناصر"),
    };
    QAction **words[] = {&N36, &N37, &N38, &N39, &N40, &N41};
    for (int i = 0; i < 6; ++i) {
        *words[i] = addMenuItem(N45, wordNames[i], wordCaptions[i]);
        connect(*words[i], &QAction::triggered, this, [this, mode = i + 1] { ma3an_7orouf(mode); });
    }
}

// Runs before each showing of the menu, so the verse and surah captions name phrases when the list
// holds phrases. The word submenu keeps its fixed captions.
void TForm4::searchMenusPopup(bool phrases)
{
    QAction *verses[] = {N4, N5, N33, N1, N2, N3};
    QAction *surahs[] = {N27, N25, N34, N30, N31, N32};
    for (int i = 0; i < 6; ++i) {
        verses[i]->setText(searchCaption(kSearches[i], phrases));
        surahs[i]->setText(searchCaption(kSearches[i], phrases));
    }
}

ListSearch::Request TForm4::request(ListSearch::Kind kind) const
{
    ListSearch::Request r;
    r.kind = kind;
    r.items = items();
    r.exact = CheckBox2->isChecked();
    r.independent = RadioButton2->isChecked();
    r.overlap = CheckBox1->isChecked();
    // The phrase flag follows the first entry that ListSearch::searchable keeps. If it keeps none,
    // the search counts as a word search.
    const QStringList usable = ListSearch::searchable(r.items);
    r.phrases = !usable.isEmpty() && ItemLists::isPhrase(usable.first());
    r.listMatcher = true;
    return r;
}

void TForm4::listSearch(ListSearch::Kind kind)
{
    // Nothing runs without a host or with an empty list.
    if (!m_host || isEmpty())
        return;
    m_host->listSearch(request(kind));
}

void TForm4::ma3an_7orouf(int mode)
{
    // A mode that wordKind cannot map gives no kind, and then nothing runs.
    const std::optional<ListSearch::Kind> kind = ListSearch::wordKind(mode);
    // A search of words by a list of single words only.
    if (!m_host || !kind || isEmpty() || ItemLists::isPhraseList(items()))
        return;
    m_host->listWordSearch(request(*kind));
}
