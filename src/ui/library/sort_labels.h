#pragma once

#include <QList>
#include <QString>

#include "domain/library/group_sort.h"
#include "domain/library/song_view.h"

namespace pylo {

class L;

// The song sort keys in the order the sheet, the menu and the table show them.
QList<SortKey> songSortKeys();
QList<AlbumSortKey> albumSortKeys();
QList<ArtistSortKey> artistSortKeys();

// A song sort key as the sheet, the menu and the table header name it.
QString songSortName(SortKey key, const L& words);
// The shorter word of the sort and filter bar ("Added" for the time added).
QString songSortBarName(SortKey key, const L& words);
QString albumSortName(AlbumSortKey key, const L& words);
// The word on the albums tab's sort link.
QString albumSortShortName(AlbumSortKey key, const L& words);
QString artistSortName(ArtistSortKey key, const L& words);
QString artistSortShortName(ArtistSortKey key, const L& words);

// "Title ↑", "Added date ↓": a sort link's text.
QString sortLinkText(const QString& name, bool desc);

}  // namespace pylo
