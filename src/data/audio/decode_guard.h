#pragma once

#include <QMap>
#include <QString>
#include <optional>

namespace pylo {

// A song file as it was when its shape was made: size and last change in ms.
struct FileStamp {
  qint64 size = 0;
  qint64 modifiedMs = 0;
  bool operator==(const FileStamp&) const = default;
};

// Remembers across runs which song was being decoded, since a decoder that crashes takes the
// whole program with it: a song being read as the program stopped is skipped once, read once
// more after a clean stop, and never again if the program stops during that read too.
class DecodeGuard {
 public:
  enum class Suspect { waiting, retry, gaveUp };
  struct Entry {
    Suspect kind = Suspect::waiting;
    FileStamp stamp;
    bool operator==(const Entry&) const = default;
  };

  // Reads "guard.json" in the folder and settles what the last stop means; none: no file.
  void open(const std::optional<QString>& folder);
  bool skips(const QString& id, const FileStamp& stamp);
  // Written and flushed before the decode begins.
  void starting(const QString& id, const FileStamp& stamp);
  void finished(const QString& id);

  const QMap<QString, Entry>& suspects() const { return suspects_; }

 private:
  void save(const std::optional<std::pair<QString, FileStamp>>& decoding);

  std::optional<QString> file_;
  QMap<QString, Entry> suspects_;
};

}  // namespace pylo
