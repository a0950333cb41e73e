#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

#include "state/nav/nav_entry.h"
#include "ui/actions/track_actions.h"
#include "ui/library/selection_bar_state.h"

namespace pylo {

class AppServices;
class LibraryController;
class NavController;
class PlayerController;
class ToastQueue;

// Every song the user filed in the container: the liked ones, then every playlist's, each once.
TrackList filedTracksOf(const AppServices& services);

// What the library screen shows and does around its tabs: the tab strip, the shuffle of the
// chosen tab, the library menu's "Select songs", and the library's selection bar.
class LibraryScreenState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the library screen's view")
  Q_PROPERTY(pylo::SelectionBarState* bar READ bar CONSTANT)
  Q_PROPERTY(bool barShown READ barShown NOTIFY barShownChanged)
  Q_PROPERTY(int tabIndex READ tabIndex NOTIFY tabChanged)
  Q_PROPERTY(QStringList tabNames READ tabNames CONSTANT)
  Q_PROPERTY(QStringList tabLabels READ tabLabels NOTIFY wordsChanged)
  Q_PROPERTY(bool hasAnySongs READ hasAnySongs NOTIFY libraryChanged)

 public:
  // `filed` gives what the playlists tab shuffles: every song the user filed.
  LibraryScreenState(LibraryController& library, std::function<TrackList()> filed, SelectionController& selection,
                     NavController& nav, PlayerController& player, ToastQueue& toasts,
                     std::optional<ActionScope> files = std::nullopt, QObject* parent = nullptr);

  // The library's selection actions, in order; what is not built yet has no entry. The file
  // actions (edit, move, delete) run in `files`; without it they are left out.
  static QList<SelectionAction> libraryActions(PlayerController& player, const std::optional<ActionScope>& files);

  SelectionBarState* bar() { return &bar_; }
  // The bar floats over the songs tab only; elsewhere the selection stays, hidden.
  bool barShown() const;
  int tabIndex() const;
  QStringList tabNames() const;
  QStringList tabLabels() const;
  bool hasAnySongs() const;

  // Plays the chosen tab's songs shuffled, or tells that there is nothing to shuffle.
  Q_INVOKABLE void shuffleTab();
  // Opens an empty selection owned by the library on the songs tab.
  Q_INVOKABLE void selectSongs();
  Q_INVOKABLE QString tabHint(int index) const;
  // How far a song is played, 0 to 1; 0 while its length is unknown.
  Q_INVOKABLE static double progressOf(qint64 positionMs, qint64 durationMs);
  // The tab body's switch, over `c` from 0 to 1: the old body fades out moving away from the
  // side of the new tab, which fades in from 12 px on that side. A switch that comes while one
  // runs starts from the mirrored point of a second half, so the body on screen fades from
  // where it is.
  Q_INVOKABLE static double switchStart(double c);
  Q_INVOKABLE static double switchOpacity(double c);
  Q_INVOKABLE static double switchShift(double c, int direction);

  void catalogueReplaced();

 signals:
  void barShownChanged();
  void tabChanged();
  void wordsChanged();
  void libraryChanged();

 private:
  LibraryController& library_;
  std::function<TrackList()> filed_;
  SelectionController& selection_;
  NavController& nav_;
  PlayerController& player_;
  ToastQueue& toasts_;
  SelectionBarState bar_;
};

}  // namespace pylo
