#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QString>
#include <QVariantList>
#include <functional>
#include <qcoro/qcorotask.h>

#include "domain/library/missing_song.h"
#include "domain/library/track.h"
#include "state/playlists/playlists_controller.h"

namespace pylo {

// What the review screen reaches; the view fills it from the container and the engine.
struct ImportReviewInputs {
  PlaylistsController* playlists = nullptr;
  std::function<TrackPtr(const QString& id)> trackFor;
  // Writes the choices and tells the outcome (`acceptChosen`).
  std::function<void(const PlaceholderFills& choices)> accept;
  // The candidate sheet: the chosen song, none when dismissed.
  std::function<QCoro::Task<TrackPtr>(MissingSong record, TrackList candidates)> choose;
};

// The review of one playlist's unsure rows: one card per placeholder whose candidates are still
// in the library. It keeps nothing of its own: every change of the playlists or the library
// builds the cards again.
class ImportReviewState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the import sheets")
  Q_PROPERTY(qint64 playlistId READ playlistId WRITE setPlaylistId NOTIFY cardsChanged)
  Q_PROPERTY(QVariantList cards READ cards NOTIFY cardsChanged)
  Q_PROPERTY(bool empty READ empty NOTIFY cardsChanged)
 public:
  explicit ImportReviewState(ImportReviewInputs inputs, QObject* parent = nullptr);

  qint64 playlistId() const { return playlistId_; }
  void setPlaylistId(qint64 id);
  // {placeholderId, trackId, leftTitle, leftSubtitle, rightTitle, rightSubtitle, note} each.
  QVariantList cards() const { return cards_; }
  bool empty() const { return cards_.isEmpty(); }
  // The two sides of a card stand next to each other from this width on.
  Q_INVOKABLE static bool sideBySide(qreal cardWidth) { return cardWidth >= 560; }

  Q_INVOKABLE void useAll();
  Q_INVOKABLE void useThis(const QString& placeholderId);
  Q_INVOKABLE void chooseOther(const QString& placeholderId);
  Q_INVOKABLE void leaveMissing(const QString& placeholderId);
  // Called when the library changed.
  void rebuild();

 signals:
  void cardsChanged();

 private:
  TrackList candidatesOf(const MissingSong& record) const;

  ImportReviewInputs inputs_;
  qint64 playlistId_ = 0;
  QVariantList cards_;
};

}  // namespace pylo
