#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "data/subsonic/subsonic_client.h"
#include "domain/library/media_source.h"
#include "domain/library/saved_sign_in.h"

namespace pylo {

// The media source "subsonic": a server's song plays the server's stream of the file as it is
// stored (this host's player decodes every format the server keeps).
class SubsonicSource : public MediaSource {
 public:
  static inline const QString sourceId = QStringLiteral("subsonic");
  static inline const QString artPrefix = QStringLiteral("subsonic-art:");

  SubsonicSource();

  QString id() const override { return sourceId; }
  TrackActionSet supportedActions() const override;
  // Waits for the saved sign-in (at most 10 s) while it loads.
  QCoro::Task<ResolveResult> resolvePlayableUri(TrackPtr track) override;

  // The cover of a "subsonic-art:" id while connected; none otherwise.
  std::optional<QUrl> coverUrlFor(const QString& artId) const;
  static Track trackFor(const SubsonicSong& song, qint64 added);
  // The server's songs as tracks, all with the same time added; empty without an account.
  QCoro::Task<Expected<TrackList, SubsonicListingError>> loadTracks();

  std::shared_ptr<SubsonicClient> client() const { return client_; }
  void setClient(std::shared_ptr<SubsonicClient> client) { client_ = std::move(client); }
  SavedSignIn& savedSignIn() { return signIn_; }

 private:
  std::shared_ptr<SubsonicClient> client_;
  SavedSignIn signIn_;
};

}  // namespace pylo
