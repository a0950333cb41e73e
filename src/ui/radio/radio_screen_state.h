#pragma once

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>

#include "domain/library/track.h"
#include "domain/radio/station.h"
#include "ui/podcasts/map_rows_model.h"

namespace pylo {

class RadioController;

struct RadioScreenInputs {
  // Plays a list of station tracks from one of them.
  std::function<void(TrackList tracks, int index)> play;
  std::function<void()> openNow;
  // The track id now playing, for the rows' playing mark.
  std::function<QString()> playingId;
  // Keeps a station's track where the song menus look tracks up.
  std::function<void(TrackPtr track)> remember;
  // Saves the song on air, or with `previous` the one before it; tells the outcome itself.
  std::function<void(bool previous)> saveHeard;
  // A song heard on the radio is being looked up.
  std::function<bool()> saving;
};

// The radio page: the station list of the current view with its search, the favourites, a
// stream added by address, and the stream title of the station now playing.
class RadioScreenState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the radio page's view")
  Q_PROPERTY(pylo::MapRowsModel* stations READ stations CONSTANT)
  Q_PROPERTY(pylo::MapRowsModel* favourites READ favourites CONSTANT)
  Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
  Q_PROPERTY(bool loading READ loading NOTIFY listChanged)
  Q_PROPERTY(QString error READ error NOTIFY listChanged)
  Q_PROPERTY(QString nowPlaying READ nowPlaying NOTIFY titleChanged)
  Q_PROPERTY(QString streamTitle READ streamTitle NOTIFY titleChanged)
  Q_PROPERTY(QString previousTitle READ previousTitle NOTIFY titleChanged)
  Q_PROPERTY(bool badStream READ badStream NOTIFY messageChanged)
  Q_PROPERTY(bool loaded READ loaded NOTIFY listChanged)
  Q_PROPERTY(QString viewHeading READ viewHeading NOTIFY listChanged)
  Q_PROPERTY(bool popularSelected READ popularSelected NOTIFY listChanged)
  Q_PROPERTY(QVariantList genres READ genres NOTIFY listChanged)
  Q_PROPERTY(QString filterLabel READ filterLabel NOTIFY listChanged)
  Q_PROPERTY(bool narrowed READ narrowed NOTIFY listChanged)
  Q_PROPERTY(QString filterWords READ filterWords NOTIFY listChanged)
  Q_PROPERTY(bool nothingBack READ nothingBack NOTIFY listChanged)
  Q_PROPERTY(bool savingSong READ savingSong NOTIFY listChanged)
 public:
  RadioScreenState(RadioController& radio, RadioScreenInputs inputs, QObject* parent = nullptr);
  ~RadioScreenState() override;

  MapRowsModel* stations() { return &stations_; }
  MapRowsModel* favourites() { return &favourites_; }
  QString query() const { return query_; }
  void setQuery(const QString& query);
  bool loading() const;
  QString error() const;
  QString nowPlaying() const;
  QString streamTitle() const;
  QString previousTitle() const;
  // The last typed stream was refused.
  bool badStream() const { return badStream_; }

  bool loaded() const;
  // The heading over the list: popular now, the genre's label, or the results.
  QString viewHeading() const;
  bool popularSelected() const;
  // The genre chips as {value, label, selected}.
  QVariantList genres() const;
  // "Filter", or "Filters · n" while the filter narrows.
  QString filterLabel() const;
  bool narrowed() const;
  QString filterWords() const;
  // A finished run that brought nothing back.
  bool nothingBack() const;
  bool savingSong() const { return inputs_.saving && inputs_.saving(); }

  Q_INVOKABLE void choosePopular();
  Q_INVOKABLE void chooseGenre(const QString& tag);
  Q_INVOKABLE void clearFilters();
  // Empties the search and loads the top list again.
  Q_INVOKABLE void clearSearch();
  Q_INVOKABLE void search();
  Q_INVOKABLE void retry();
  Q_INVOKABLE void play(int row, bool fromFavourites);
  Q_INVOKABLE void toggleFavourite(int row, bool fromFavourites);
  // The row's station track id for its song menu, which finds the track once remembered; empty
  // for a row that is gone.
  Q_INVOKABLE QString menuTrackId(int row, bool fromFavourites);
  // The playing row's save button: the song on air, or with `previous` the one before it.
  Q_INVOKABLE void saveOnAir(bool previous);
  // Loads the current view again; calls `done` with false when that failed with stations shown.
  Q_INVOKABLE void refresh(const QJSValue& done);
  // A stream typed by the user; false when it is not a web address.
  Q_INVOKABLE bool addStream(const QString& address);
  void rebuild();

 signals:
  void queryChanged();
  void listChanged();
  void titleChanged();
  void messageChanged();

 private:
  QVariantMap rowOf(const Station& station) const;
  std::optional<Station> stationAt(int row, bool fromFavourites) const;

  RadioController* radio_;
  RadioScreenInputs inputs_;
  MapRowsModel stations_;
  MapRowsModel favourites_;
  QString query_;
  bool badStream_ = false;
  QString lastTitles_;
  QString copiedQuery_;
};

}  // namespace pylo
