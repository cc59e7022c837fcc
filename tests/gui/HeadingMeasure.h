#pragma once
// A heading's width as a heading row measures it afresh: a plain heading row over the same
// model, in the same face, style and sort mark, that keeps no measure of its own from before.
#include <QHeaderView>

inline int headingMeasuredAfresh(const QHeaderView *header, int section)
{
    if (header->isSectionHidden(section))
        return 0;
    QHeaderView plain(header->orientation());
    plain.setModel(header->model());
    plain.setFont(header->font());
    if (header->style() != plain.style())
        plain.setStyle(header->style());
    plain.setHighlightSections(header->highlightSections());
    plain.setDefaultAlignment(header->defaultAlignment());
    plain.setSortIndicatorShown(header->isSortIndicatorShown());
    plain.setSortIndicator(header->sortIndicatorSection(), header->sortIndicatorOrder());
    return plain.sectionSizeHint(section);
}
