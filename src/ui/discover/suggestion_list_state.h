#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>

#include "domain/library/track.h"

namespace pylo {

class LibraryController;
class NavController;
class PlayerController;
class PlaylistsController;
class RecommendationsController;
class ToastQueue;

// A playlist's "More like this": suggestions seeded by the playlist's songs, never one the
// playlist or the library holds. A tap plays the previews, Add puts the song in the playlist
// and × turns it down at once. The liked songs' page has none.
class SuggestionListState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by a playlist page's suggestions view")
  // [{title, subtitle, coverUrl, current}]: the subtitle is the artist and why it is suggested.
  Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)

 public:
  struct Ports {
    RecommendationsController& recommendations;
    PlaylistsController& playlists;
    LibraryController& library;
    PlayerController& player;
    NavController& nav;
    ToastQueue* toasts = nullptr;
    // Keeps an added preview known after the run.
    std::function<void(const TrackPtr& track)> remember;
  };

  SuggestionListState(Ports ports, qint64 playlistId, QObject* parent = nullptr);

  QString scope() const;
  QVariantList rows() const { return rows_; }

  Q_INVOKABLE void play(int index);
  Q_INVOKABLE void add(int index);
  Q_INVOKABLE void dismiss(int index);

  // Asks for suggestions when the playlist's songs changed or the last ones went stale.
  void ensure();
  void syncRows();

 signals:
  void changed();

 private:
  Ports ports_;
  qint64 playlistId_;
  QVariantList rows_;
};

}  // namespace pylo
