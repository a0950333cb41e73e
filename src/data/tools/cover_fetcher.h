#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "data/catalogue/deezer_api.h"
#include "domain/library/track.h"

namespace pylo {

struct FoundCover {
  QByteArray bytes;
  QString mime;  // "image/jpeg" or "image/png"
};

// "image/jpeg" or "image/png" by the bytes' signature; empty for anything else.
QString coverMimeOf(const QByteArray& bytes);

// Finds a song's cover in the music catalogue by its title and artist, accepting only hits
// whose title and artist agree with the song's. Covers found are kept by album, and cover
// addresses by album or song, 64 of each, for the whole run. Failures give none.
class CoverFetcher {
 public:
  explicit CoverFetcher(DeezerApiOptions options = {});
  ~CoverFetcher();

  QCoro::Task<std::optional<FoundCover>> findFor(TrackPtr track);
  // An https address of a cover; a miss is remembered only when every search was answered.
  QCoro::Task<std::optional<QString>> publicUrlFor(TrackPtr track);

 private:
  DeezerApi& api();
  template <typename V>
  struct Recent {
    QList<QString> order;
    QHash<QString, V> values;
    void put(const QString& key, V value);
  };

  DeezerApiOptions options_;
  std::unique_ptr<DeezerApi> api_;
  Recent<FoundCover> covers_;
  Recent<std::optional<QString>> addresses_;
};

}  // namespace pylo
