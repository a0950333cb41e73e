#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>

#include "domain/library/track.h"
#include "ui/podcasts/map_rows_model.h"

namespace pylo {

class RadioController;

struct RadioScreenInputs {
  std::function<void(TrackPtr track)> play;
  // The track id now playing, for the rows' playing mark.
  std::function<QString()> playingId;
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

  Q_INVOKABLE void search();
  Q_INVOKABLE void retry();
  Q_INVOKABLE void play(int row, bool fromFavourites);
  Q_INVOKABLE void toggleFavourite(int row, bool fromFavourites);
  // A stream typed by the user; false when it is not a web address.
  Q_INVOKABLE bool addStream(const QString& address);
  void rebuild();

 signals:
  void queryChanged();
  void listChanged();
  void titleChanged();
  void messageChanged();

 private:
  QVariantMap rowOf(const struct Station& station) const;

  RadioController* radio_;
  RadioScreenInputs inputs_;
  MapRowsModel stations_;
  MapRowsModel favourites_;
  QString query_;
  bool badStream_ = false;
  QString lastTitles_;
};

}  // namespace pylo
