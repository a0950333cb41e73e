#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <functional>
#include <memory>

#include <qcoro/qcorotask.h>

#include "data/catalogue/deezer_track.h"

namespace pylo {

class PendingTimer;
class TimerSource;

// The search screen's catalogue side: a query of two or more characters is looked up in the
// catalogue once typing pauses for 400 ms; shorter ones clear what was found. An answer lands
// only while the field still holds its query. The Discover block previews three songs; its
// open section lists them all under the kind bar.
class SearchCatalogue : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("part of the search screen's state")
  Q_PROPERTY(bool searching READ searching NOTIFY changed)
  Q_PROPERTY(bool shown READ shown NOTIFY changed)
  Q_PROPERTY(bool seeAll READ seeAll NOTIFY changed)
  Q_PROPERTY(QVariantList preview READ preview NOTIFY changed)
  Q_PROPERTY(QVariantList songs READ songs NOTIFY changed)
  // [{kind, label, selected}] for the open section: "all", then "songs" when there are any.
  Q_PROPERTY(QVariantList kinds READ kinds NOTIFY changed)
  Q_PROPERTY(bool groupLabels READ groupLabels NOTIFY changed)

 public:
  static constexpr std::chrono::milliseconds kPause{400};
  static constexpr int kPreviewSongs = 3;

  using Search = std::function<QCoro::Task<QList<DeezerTrack>>(QString query)>;
  using Play = std::function<void(const QList<DeezerTrack>& tracks, int index)>;

  SearchCatalogue(TimerSource& timers, Search search, Play play, QObject* parent = nullptr);
  ~SearchCatalogue() override;

  bool searching() const { return searching_; }
  // With a query, while a search runs or once it found something.
  bool shown() const { return !query_.isEmpty() && (searching_ || !found_.isEmpty()); }
  bool held() const { return !found_.isEmpty(); }
  bool seeAll() const { return found_.size() > kPreviewSongs; }
  QVariantList preview() const { return rows_.mid(0, kPreviewSongs); }
  QVariantList songs() const { return rows_; }
  QVariantList kinds() const;
  bool groupLabels() const { return kind_ == u"all"; }

  // Every edit of the field.
  void queue(const QString& text);
  // Opening the section starts at the kind "all".
  void resetKind();
  Q_INVOKABLE void chooseKind(const QString& kind);
  Q_INVOKABLE void play(int index);
  void setCurrent(const QString& trackId);
  void catalogueReplaced() { rebuildRows(); }

 signals:
  void changed();

 private:
  QCoro::Task<> run(QString text);
  void rebuildRows();

  TimerSource& timers_;
  Search search_;
  Play play_;
  std::unique_ptr<PendingTimer> pause_;
  QString query_;
  QList<DeezerTrack> found_;
  bool searching_ = false;
  QString kind_ = QStringLiteral("all");
  QString current_;
  QVariantList rows_;
};

}  // namespace pylo
