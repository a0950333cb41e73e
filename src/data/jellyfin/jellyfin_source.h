#pragma once

#include <QSet>
#include <QString>
#include <memory>
#include <optional>

#include "core/startup/host.h"
#include "data/jellyfin/jellyfin_client.h"
#include "domain/library/converting_source.h"
#include "domain/library/media_source.h"
#include "domain/library/saved_sign_in.h"

namespace pylo {

// The parts of a Jellyfin track's reference: "<item>?container=…&codec=…".
struct JellyfinRef {
  std::optional<QString> codec;
  QString container;
  QString id;
};

// The media source "jellyfin": a server's song plays its direct stream, or a converted stream
// when the host's player cannot decode the file as it is or its direct stream failed once.
class JellyfinSource : public MediaSource, public ConvertingMediaSource {
 public:
  static inline const QString sourceId = QStringLiteral("jellyfin");
  static inline const QString artPrefix = QStringLiteral("jellyfin-art:");

  explicit JellyfinSource(JellyfinProfile profile);

  QString id() const override { return sourceId; }
  TrackActionSet supportedActions() const override;
  // Waits for the saved sign-in (at most 10 s) while it loads.
  QCoro::Task<ResolveResult> resolvePlayableUri(TrackPtr track) override;
  // After a direct stream failed: the item plays converted for the rest of the run.
  QCoro::Task<std::optional<ResolveResult>> resolveConvertedUri(TrackPtr track) override;

  // The cover of a "jellyfin-art:" id while signed in; none otherwise.
  std::optional<QUrl> coverUrlFor(const QString& artId) const;
  bool convertsFor(const Track& track) const;

  static JellyfinRef parseRef(const QString& ref);
  static QString refFor(const QString& itemId, const std::optional<QString>& codec, const QString& container);
  static bool playsAsIs(const QString& container, JellyfinProfile profile, const std::optional<QString>& codec);
  static Track trackFor(const JellyfinSong& song, qint64 added);

  // The server's songs as tracks, all with the same time added; empty without an account.
  QCoro::Task<Expected<TrackList, JellyfinListingError>> loadTracks();

  std::shared_ptr<JellyfinClient> client() const { return client_; }
  void setClient(std::shared_ptr<JellyfinClient> client) { client_ = std::move(client); }
  SavedSignIn& savedSignIn() { return signIn_; }

 private:
  JellyfinProfile profile_;
  QCoro::Task<Expected<std::shared_ptr<JellyfinClient>, ResolveError>> signedInClient();

  std::shared_ptr<JellyfinClient> client_;
  SavedSignIn signIn_;
  // Items whose direct stream failed; never emptied, a server switch included.
  QSet<QString> converted_;
};

// Art ids that only a server-backed source turns into an address.
bool isServerArt(const QString& artId);

}  // namespace pylo
