#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "core/util/ordered_map.h"

namespace pylo {

// Folders of audio that is not music: chat voice notes, recordings, phone sounds.
enum class NonMusicKind { whatsapp, telegram, samsung, recordings, phoneSounds };

QString nonMusicKindName(NonMusicKind kind);

struct NonMusicArea {
  NonMusicKind kind = NonMusicKind::whatsapp;
  QString path;  // as written in the path it was found in

  bool operator==(const NonMusicArea&) const = default;
  QString name() const;
  QString toString() const;
};

struct NonMusicGroup {
  NonMusicArea area;
  QStringList folders;  // sorted by text
  int songs = 0;
  QMap<QString, int> songsByFolder;

  QString nameOf(const QString& folder) const;
};

// One segment of a path: lower-cased, with the position just past its end in the path as written.
struct PathSegment {
  QString lower;
  qsizetype end = 0;
};
using PathSegments = QList<PathSegment>;

// Decides from folder paths alone which folders hold audio that is not music, and whether
// the library hides them.
class NonMusicRules {
 public:
  NonMusicRules(bool hideOn, const QStringList& added = {}, QMap<QString, QString> marked = {},
                const QStringList& scanRoots = {}, const QStringList& shown = {}, const QStringList& shownAlone = {});

  static const NonMusicRules& off();

  std::optional<NonMusicArea> areaOf(const QString& folder) const;
  bool hides(const QString& folder) const;
  bool hideOn() const { return hideOn_; }

 private:
  std::optional<NonMusicArea> areaByPath(const QString& path, const PathSegments& segments) const;
  QList<int> anchorsOf(const PathSegments& segments) const;

  bool hideOn_ = false;
  QList<PathSegments> shown_;
  QList<PathSegments> shownAlone_;
  QList<PathSegments> addedInside_;
  QList<PathSegments> scanRoots_;
  QMap<QString, QString> marked_;
};

// `counts`: songs directly in each folder. Largest groups first, then by area path.
QList<NonMusicGroup> groupNonMusic(const OrderedMap<int>& counts, const NonMusicRules& rules,
                                   const std::function<bool(const QString&)>& skip = {});

QString parentFolder(const QString& path);
bool folderCovers(const QString& folder, const QString& path);
bool pointsIntoNonMusic(const QString& folder);

}  // namespace pylo
