#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

#include <qcoro/qcorotask.h>

namespace pylo {

struct Chapter {
  qint64 startMs = 0;
  qint64 endMs = 0;  // 0: no end
  QString title;     // never empty in a returned list
  QString image;
  QString url;
  bool operator==(const Chapter&) const = default;
};

// Outside documents are capped: an episode has at most this many chapters, and a chapters
// document is read only up to this size.
inline constexpr int kMaxChapters = 1000;
inline constexpr qint64 kMaxChaptersDocument = 2 * 1024 * 1024;

// Chapters from ID3v2 CHAP frames (versions 2.3 and 2.4) or a JSON chapters document; ordered
// by start, untitled ones named by their place. Empty on anything unreadable.
QList<Chapter> parseId3Chapters(const QByteArray& bytes);
QList<Chapter> parseJsonChapters(const QString& text);
// The chapter playing at a position, or none.
std::optional<Chapter> chapterAt(const QList<Chapter>& chapters, qint64 positionMs);

class ChapterReader {
 public:
  // The ID3 tag at the start of a local file, at most 16 MiB of it.
  static QCoro::Task<QList<Chapter>> fromFile(QString path);
  // A JSON chapters document over http or https, within 10 seconds.
  static QCoro::Task<QList<Chapter>> fromUrl(QString address);
};

}  // namespace pylo
