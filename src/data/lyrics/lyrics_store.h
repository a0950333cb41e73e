#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/async/completion.h"
#include "core/util/timer_source.h"
#include "data/lyrics/lyrics_file.h"

namespace pylo {

class AppStorage;

// The lyrics of every song that has any: the lines, where they came from and a timing offset,
// kept in "lyrics.json" of the support folder and written 2 s after the first change of a
// burst (the wait is never restarted), one write after the other. Changes made before the
// first load has ended are applied once it has, so nothing given early is lost.
class LyricsStore : public QObject {
  Q_OBJECT
 public:
  static constexpr std::chrono::milliseconds saveDelay{2000};
  static const QString fileKey;

  explicit LyricsStore(AppStorage& storage, TimerSource& timers = TimerSource::system(), QObject* parent = nullptr);
  ~LyricsStore() override;

  // Told "lyrics.json" when an unreadable file was set aside.
  std::function<void(const QString& store)> onQuarantine;

  // (Re)reads the file, replacing the content; never fails. Tells `changed` at its end.
  QCoro::Task<> load();
  bool loaded() const { return loaded_; }

  // The stored list itself (a new one after every change), or none.
  LyricsList lyricsFor(const QString& trackId) const;
  bool hasLyrics(const QString& trackId) const { return content_.songs.contains(trackId); }
  std::optional<LyricsOrigin> originFor(const QString& trackId) const;
  qint64 offsetFor(const QString& trackId) const;
  bool isEmpty() const { return content_.songs.isEmpty(); }
  // The songs whose lyrics hold the trimmed query, case aside, in store order.
  QStringList idsMatching(const QString& query) const;

  // Blank lines are left out; no line left removes the song's lyrics. A change of any start
  // time or of the number of lines drops the offset.
  void setLyrics(const QString& trackId, const LyricLines& lines, LyricsOrigin origin = LyricsOrigin::manual);
  // Rounded to 10 ms within ±10 s; 0 removes it. Songs without lyrics keep none.
  void setOffset(const QString& trackId, qint64 ms);

  // Completes once every change made so far has been written, or its write has failed.
  QCoro::Task<> flush();
  // Starts a last flush; the store then tells nobody.
  void dispose();

 signals:
  void changed();

 private:
  void applyLyrics(const QString& trackId, const LyricLines& lines, LyricsOrigin origin);
  void applyOffset(const QString& trackId, qint64 ms);
  void scheduleSave();
  QCoro::Task<> save();
  QCoro::Task<> saveNow();
  QCoro::Task<QString> chooseFile();
  QCoro::Task<> setAside(QString key, QString asideKey, bool report, QString shortForm);
  QCoro::Task<std::optional<QString>> freeAsideKey(QString asideKey);

  AppStorage& storage_;
  TimerSource& timers_;
  LyricsFileContent content_;
  bool loaded_ = false;
  bool disposed_ = false;
  // Changes asked for before the first load ended, applied in order once it has.
  QList<std::function<void()>> early_;
  std::unique_ptr<PendingTimer> saveTimer_;
  Done saveChain_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace pylo
