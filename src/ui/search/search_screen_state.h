#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>

#include "domain/library/track.h"
#include "ui/search/search_catalogue.h"
#include "ui/search/search_rows_model.h"

namespace pylo {

class LibraryController;

// The search screen: the query as typed, the section asked for and the one shown, and the rows
// derived from the library's searches on every change of either (one library search per
// keystroke; the library holds its answers). Without a query the recent searches show;
// "See all" opens the library section, which closes by its back button, the back step, an
// empty query or by itself when its results are gone.
class SearchScreenState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the search screen's view over the library")
  Q_PROPERTY(pylo::SearchRowsModel* rows READ rows CONSTANT)
  Q_PROPERTY(pylo::SearchCatalogue* catalogue READ catalogue CONSTANT)
  Q_PROPERTY(QString query READ query NOTIFY queryChanged)
  Q_PROPERTY(bool hasText READ hasText NOTIFY queryChanged)
  Q_PROPERTY(bool emptyQuery READ emptyQuery NOTIFY queryChanged)
  Q_PROPERTY(QString section READ section NOTIFY sectionChanged)
  Q_PROPERTY(bool lyrics READ lyrics NOTIFY lyricsChanged)
  Q_PROPERTY(bool lyricsToggleShown READ lyricsToggleShown NOTIFY controlsChanged)
  Q_PROPERTY(QStringList recentSearches READ recentSearches NOTIFY recentSearchesChanged)
  Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)

 public:
  struct Hooks {
    // Plays the list from the song at the index.
    std::function<void(TrackList, int)> play;
    std::function<void(const QString& artist)> openArtist;
    std::function<void(const QString& album, const QString& albumArtist)> openAlbum;
    // The navigation's current page is this search page.
    std::function<bool()> onSearchPage;
    std::function<QString()> currentId;
    std::function<bool()> songPlaying;
    // The songs each server listed; none while it is not connected.
    std::function<TrackList()> subsonicSongs;
    std::function<TrackList()> jellyfinSongs;
    // The catalogue's songs for a query, and playing them as previews.
    SearchCatalogue::Search searchCatalogue;
    SearchCatalogue::Play playPreviews;
    // Where the catalogue search's pause is timed; the event loop's when none.
    TimerSource* timers = nullptr;
  };

  SearchScreenState(LibraryController& library, Hooks hooks, QObject* parent = nullptr);

  SearchRowsModel* rows() { return &rows_; }
  SearchCatalogue* catalogue() { return &catalogue_; }
  QString query() const { return query_; }
  // The clear button shows for any text, spaces too.
  bool hasText() const { return !query_.isEmpty(); }
  bool emptyQuery() const { return query_.trimmed().isEmpty(); }
  // "library" or "discover" while that section shows, else empty.
  QString section() const;
  bool lyrics() const;
  // The overview's toggle: with a query, or while lyrics search is on (so it can be turned off).
  // The open section carries it in its sort and filter bar.
  bool lyricsToggleShown() const;
  QStringList recentSearches() const { return recents_; }
  // Library changes rebuild the rows only while the page shows; the rest wait for its return.
  bool shown() const { return shown_; }
  void setShown(bool shown);

  // Every edit of the field; the clear button and a picked search come here too.
  Q_INVOKABLE void setQuery(const QString& text);
  Q_INVOKABLE void clear();
  // Enter: the query joins the recent searches.
  Q_INVOKABLE void submit();
  // Puts a recent search into the field; the list keeps its order.
  Q_INVOKABLE void pickRecent(const QString& search);
  Q_INVOKABLE void clearRecent();
  Q_INVOKABLE void toggleLyrics();
  // "See all": the library section, from its top.
  Q_INVOKABLE void openSection();
  // The Discover block's "See all": the catalogue's section, from its top at the kind "all".
  Q_INVOKABLE void openDiscover();
  // The open section's back button.
  Q_INVOKABLE void closeSection();
  // A tap on a library song row plays the library's own list from the song when that list
  // holds it, else the row's match list; a server's row plays all that server's matches.
  Q_INVOKABLE void tap(int row);
  // A tap on an artist or album row opens its page.
  Q_INVOKABLE void openGroup(int row);
  // The songs of an artist or album row, for its context menu.
  Q_INVOKABLE QStringList groupSongIds(int row) const;
  // Its menu's options: the pin (artist or album, by name) and, for an album, its album artist
  // (none for the songs without an album).
  Q_INVOKABLE QVariantMap groupMenuOptions(int row) const;
  // The section's filters' empty state: the search view's filters go.
  Q_INVOKABLE void resetFilters();
  // The back step: closes the shown section while this page is the navigation's current one.
  bool backToSections();
  // The navigation asks for the search field's focus.
  void takeFocus() { emit focusRequested(); }

  // The library or a server changed.
  void libraryChanged();
  void playerChanged();
  void catalogueReplaced();

 signals:
  void queryChanged();
  void sectionChanged();
  void lyricsChanged();
  void controlsChanged();
  void recentSearchesChanged();
  void shownChanged();
  // The field shows another text (a picked search, cleared): the caret goes to its end.
  void fieldReplaced(const QString& text);
  void focusRequested();
  void scrollToTop();

 private:
  void rebuild();

  LibraryController& library_;
  Hooks hooks_;
  SearchRowsModel rows_;
  SearchCatalogue catalogue_;
  QString query_;
  bool requestedSection_ = false;
  bool shownSection_ = false;
  bool requestedDiscover_ = false;
  bool shownDiscover_ = false;
  // What the last rebuild saw of the catalogue, so only a change there rebuilds.
  bool catalogueSeen_ = false;
  bool heldSeen_ = false;
  bool shown_ = true;
  bool stale_ = false;
  bool lyricsSeen_ = false;
  QStringList recents_;
};

}  // namespace pylo
