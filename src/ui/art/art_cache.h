#pragma once

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QString>
#include <list>
#include <optional>

namespace pylo {

// Decoded covers by (source, decode width), least recently used dropped first once the
// pictures together pass the byte budget. Shared by the decoding threads.
class ArtCache {
 public:
  explicit ArtCache(qsizetype budgetBytes) : budget_(budgetBytes) {}

  std::optional<QImage> find(const QString& key);
  void insert(const QString& key, const QImage& image);
  qsizetype bytes() const;

 private:
  struct Entry {
    QString key;
    QImage image;
  };
  void trim();

  mutable QMutex mutex_;
  qsizetype budget_;
  qsizetype bytes_ = 0;
  std::list<Entry> order_;  // most recently used first
  QHash<QString, std::list<Entry>::iterator> index_;
};

}  // namespace pylo
