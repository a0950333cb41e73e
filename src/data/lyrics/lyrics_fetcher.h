#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <chrono>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "domain/library/track.h"
#include "domain/lyrics/lyric_line.h"

class QNetworkAccessManager;

namespace pylo {

// Lyrics found for one song; an instrumental hit has no lines.
struct LyricsHit {
  bool instrumental = false;
  LyricLines lines;
  LyricsOrigin origin = LyricsOrigin::online;

  bool synced() const { return anyTimed(lines); }
};

// Where the online lyrics service lives and who we say we are. Tests point it at a fake on
// 127.0.0.1.
struct LyricsServiceOptions {
  QUrl base{QStringLiteral("https://lrclib.net")};
  QString contact = QStringLiteral("https://pylo.app/source");
  std::chrono::milliseconds requestLimit{12000};
  std::chrono::milliseconds embeddedDeadline{15000};
  // The application's version; the running application's when empty.
  QString version;
};

// "Pylo/<version> (<contact>)", the version kept to ASCII letters, digits, ".", "+" and "-";
// "Pylo (<contact>)" when nothing of it is left.
QString lyricsUserAgent(const QString& version, const QString& contact);

// Finds lyrics for one song: beside its file (a ".lrc" of the same name, the case of the
// name aside) or in its tags, else at the online service by title, artist, album and length.
// Stores nothing; every failure is no hit. Holds no state per lookup.
class LyricsFetcher {
 public:
  explicit LyricsFetcher(LyricsServiceOptions options = {});
  ~LyricsFetcher();

  QCoro::Task<std::optional<LyricsHit>> local(Track track);
  QCoro::Task<std::optional<LyricsHit>> online(Track track);
  // Ends the HTTP client; later requests give no hit.
  void close();

 private:
  QCoro::Task<std::optional<LyricsHit>> lookup(Track track, QString title, QString artist);
  QCoro::Task<std::optional<LyricsHit>> lrclibGet(const Track& track, const QString& title, const QString& artist,
                                                  bool strict);
  QCoro::Task<std::optional<LyricsHit>> lrclibSearch(const Track& track, const QString& title, const QString& artist);
  QCoro::Task<std::optional<QByteArray>> getJson(QUrl url);

  LyricsServiceOptions options_;
  std::unique_ptr<QNetworkAccessManager> network_;
  bool closed_ = false;
};

// The sidecar file of a song file: the path up to its extension's dot with ".lrc"; none when
// the file name has no extension.
std::optional<QString> sidecarPathOf(const QString& songPath);
// The sidecar as it is on disk: that exact name, else the one name in the folder that equals
// it with case aside.
std::optional<QString> findSidecar(const QString& songPath);

}  // namespace pylo
