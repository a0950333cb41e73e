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
#include "ui/actions/track_actions.h"

namespace pylo {

class L;

// The rows of the candidate sheet: {trackId, label, detail} and the cover's parts.
QVariantList candidateRows(const L& l, const MissingSong& placeholder, const TrackList& candidates);
// The library's songs whose title and artist hold every word of `search`, in library order,
// at most `cap` of them.
TrackList libraryMatches(const TrackList& library, const QString& search, int cap = 200);
QVariantList pickerRows(const TrackList& tracks);

// "Which song is it?": the placeholder's candidates, then the library picker.
class CandidateSheetState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the import sheets")
  Q_PROPERTY(QString title READ title CONSTANT)
  Q_PROPERTY(QVariantList rows READ rows CONSTANT)
  Q_PROPERTY(QString pickLabel READ pickLabel CONSTANT)
 public:
  CandidateSheetState(QVariantList rows, QObject* parent = nullptr);

  // Closes the sheet with the chosen track id.
  std::function<void(const QString& trackId)> finished;
  // The library picker; its track is this sheet's answer while the sheet is still open.
  std::function<QCoro::Task<TrackPtr>()> pick;

  QString title() const;
  QVariantList rows() const { return rows_; }
  QString pickLabel() const;

  Q_INVOKABLE void choose(const QString& trackId);
  Q_INVOKABLE void pickFromLibrary();

 private:
  QVariantList rows_;
};

// "Pick from your library": a search field over the library's songs.
class LibraryPickerState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the import sheets")
  Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
  Q_PROPERTY(QVariantList rows READ rows NOTIFY queryChanged)
 public:
  LibraryPickerState(std::function<TrackList()> library, QString query, QObject* parent = nullptr);

  std::function<void(const QString& trackId)> finished;

  QString query() const { return query_; }
  void setQuery(const QString& query);
  QVariantList rows() const { return rows_; }
  Q_INVOKABLE void choose(const QString& trackId);

 signals:
  void queryChanged();

 private:
  std::function<TrackList()> library_;
  QString query_;
  QVariantList rows_;
};

// The sheets over the engine's stack; none when dismissed.
QCoro::Task<TrackPtr> chooseCandidate(ActionScope scope, MissingSong placeholder, TrackList candidates);
QCoro::Task<TrackPtr> pickFromLibrary(ActionScope scope, QString search);
// Writes the choices into the playlists and tells the outcome in one toast; the filled count.
int acceptChosen(const ActionScope& scope, const PlaceholderFills& choices, bool closeSheets = false);

// The placeholder's candidate ids that name library songs, in their stored order.
TrackList candidateTracks(const MissingSong& record, const std::function<TrackPtr(const QString&)>& trackFor);

}  // namespace pylo
