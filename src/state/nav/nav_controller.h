#pragma once

#include <QList>
#include <QObject>
#include <QVariantList>
#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "state/nav/nav_entry.h"

namespace pylo {

// The one navigation state of the run: the current tab, one back stack of pages per tab
// visited, the library screen's tab and the handlers that may consume a back request. It holds
// no screens and stores nothing: every run starts on the home tab with its root page.
// `changed` tells of every change; each property's own signal fires only when it moved.
class NavController : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString tab READ tabName NOTIFY tabChanged)
  Q_PROPERTY(QString screen READ screenName NOTIFY screenChanged)
  Q_PROPERTY(pylo::NavEntry* current READ currentEntry NOTIFY currentChanged)
  Q_PROPERTY(bool canPop READ canPop NOTIFY canPopChanged)
  Q_PROPERTY(bool navVisible READ navVisible NOTIFY chromeChanged)
  Q_PROPERTY(bool miniVisible READ miniVisible NOTIFY chromeChanged)
  Q_PROPERTY(QString chromeScreen READ chromeScreenName NOTIFY chromeChanged)
  Q_PROPERTY(QString libraryTab READ libraryTabName NOTIFY libraryTabChanged)
  // The current tab's pages, root first, for the side rail; the top moves with every change.
  Q_PROPERTY(QVariantList history READ historyEntries NOTIFY currentChanged)

 public:
  using Stack = std::vector<NavEntryPtr>;
  using BackStep = std::function<bool()>;

  explicit NavController(QObject* parent = nullptr);

  // Derived values.
  NavTab tab() const { return tab_; }
  LibraryTab libraryTab() const { return libraryTab_; }
  const NavEntryPtr& current() const { return stack().back(); }
  NavEntry* currentEntry() const { return current().get(); }
  AppScreen screen() const { return current()->screen(); }
  std::optional<qint64> selectedPlaylistId() const;
  const Stack& history() const { return stack(); }
  QVariantList historyEntries() const;
  // None while the tab was never visited.
  std::optional<Stack> stackOf(NavTab tab) const;
  // The tabs with a stack, in the order of their first visit.
  QList<NavTab> visitedTabs() const;
  bool canPop() const { return stack().size() > 1; }
  // The screen that decides the chrome: the page beneath the lowest now-playing page, so a
  // page opened over the player leaves the chrome as it was.
  AppScreen chromeScreen() const;
  bool navVisible() const { return isBarScreen(chromeScreen()); }
  // Home and library show their own now-playing card.
  bool miniVisible() const;

  // Opening pages: each makes a new entry and appends it.
  void push(NavEntryPtr entry);
  Q_INVOKABLE void openPlaylist(qint64 id);
  Q_INVOKABLE void openSmartPlaylist(qint64 id);
  Q_INVOKABLE void openPicker(qint64 playlistId);
  // Without an album artist the page shows the first album of that name.
  Q_INVOKABLE void openAlbum(const QString& album, const QString& albumArtist = {});
  Q_INVOKABLE void openArtist(const QString& artist);
  Q_INVOKABLE void openProfile(const QString& profile);
  Q_INVOKABLE void openHomeList(const QString& kind = {});
  Q_INVOKABLE void openPodcastShow(const QString& feed);
  Q_INVOKABLE void openHistory(const QString& day = {});
  Q_INVOKABLE void openQueue();
  Q_INVOKABLE void openTags();
  // The song details page of one song.
  Q_INVOKABLE void openDetails(const QString& trackId);
  // The karaoke screen, for the song playing (or, with an empty queue, `trackId`).
  Q_INVOKABLE void openKaraoke(const QString& trackId);
  // The song poster of a track.
  Q_INVOKABLE void openPoster(const QString& trackId);
  // The lyrics editor of a song; `startInSync` opens it in timing mode when it has lines.
  Q_INVOKABLE void openLyricsEditor(const QString& trackId, bool startInSync = false);
  // The recap of the month of an ISO date ("2025-03-01"); of the current year without one.
  Q_INVOKABLE void openRecap(const QString& month = {});
  // The theme editor on a theme's text; empty for a new theme.
  Q_INVOKABLE void openThemeEditor(const QString& themeText = {});
  // A media server's songs: "jellyfin" or "subsonic".
  Q_INVOKABLE void openServerSongs(const QString& server);
  // A catalogue artist's or album's page, given the record's cached JSON form.
  void openCatalogueArtist(const QString& item);
  void openCatalogueAlbum(const QString& item);
  // Nothing when the top page is already that screen.
  void openUtil(AppScreen screen, bool fromRail = false);
  Q_INVOKABLE void openUtil(const QString& screen, bool fromRail = false);
  // Brings back the now-playing page of the stack, or opens one when there is none.
  Q_INVOKABLE void openNow();

  // Tabs.
  void chooseTab(NavTab tab);
  Q_INVOKABLE void chooseTab(const QString& tab);
  void selectTab(NavTab tab);
  Q_INVOKABLE void goSocial();
  Q_INVOKABLE void goSearch();
  void goLibrary(std::optional<LibraryTab> tab = std::nullopt);
  Q_INVOKABLE void goLibrary(const QString& tab);
  void setTab(LibraryTab tab);
  Q_INVOKABLE void setTab(const QString& tab);

  // Going back.
  Q_INVOKABLE void pop();
  Q_INVOKABLE void popToRoot();
  void leave(AppScreen screen);
  Q_INVOKABLE void leave(const QString& screen);
  Q_INVOKABLE void closeQueue(bool queueHasEntries);
  // The page of this entry has left the screen: it and the pages above it go.
  void closed(const NavEntry* entry);
  // Removes the pages of something that no longer exists.
  void forget(const std::function<bool(const NavEntry&)>& test);
  // The back chain; true when the request was consumed.
  Q_INVOKABLE bool handleSystemBack(bool queueHasEntries);

  // Handlers tried newest first by the back chain; the handle removes one.
  int addBackStep(BackStep step);
  void removeBackStep(int handle);

 signals:
  // Every change of the navigation state.
  void changed();
  void tabChanged();
  void screenChanged();
  void currentChanged();
  void canPopChanged();
  void chromeChanged();
  void libraryTabChanged();
  // The current tab should scroll its page to the top.
  void scrollToTop();
  // The search field should take the focus.
  void focusSearch();

 private:
  struct Seen {
    NavTab tab;
    int current;
    AppScreen screen;
    bool canPop;
    AppScreen chromeScreen;
    bool navVisible;
    bool miniVisible;
    LibraryTab libraryTab;
  };

  Stack& stack();
  const Stack& stack() const;
  Stack* stackFor(NavTab tab);
  const Stack* stackFor(NavTab tab) const;
  void append(AppScreen screen, NavEntryArgs args = {});
  void switchTo(NavTab tab);
  bool cutToRoot();
  void tell();
  Seen seen() const;
  QString tabName() const { return nameOf(tab_); }
  QString screenName() const { return nameOf(screen()); }
  QString libraryTabName() const { return nameOf(libraryTab_); }
  QString chromeScreenName() const { return nameOf(chromeScreen()); }

  std::vector<std::pair<NavTab, Stack>> stacks_;
  NavTab tab_ = NavTab::home;
  LibraryTab libraryTab_ = LibraryTab::songs;
  std::vector<std::pair<int, BackStep>> backSteps_;
  int nextBackStep_ = 0;
  Seen seen_;
};

}  // namespace pylo
