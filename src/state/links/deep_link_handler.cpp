#include "state/links/deep_link_handler.h"

#include <QDateTime>

#include "core/text/app_lines.h"
#include "domain/links/deep_links.h"
#include "playback/player_controller.h"
#include "state/library/library_controller.h"
#include "state/nav/nav_controller.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

bool needsLibrary(const QString& shortcut) { return shortcut == u"shuffle"_s || shortcut == u"liked"_s; }

}  // namespace

DeepLinkHandler::DeepLinkHandler(LibraryController& library, PlayerController& player, NavController& nav,
                                 std::function<void(const QString& name)> shortcut, QStringList siteHosts,
                                 TimerSource& timers, std::function<qint64()> nowMs)
    : library_(library),
      player_(player),
      nav_(nav),
      shortcut_(std::move(shortcut)),
      siteHosts_(std::move(siteHosts)),
      timers_(timers),
      nowMs_(nowMs ? std::move(nowMs) : [] { return QDateTime::currentMSecsSinceEpoch(); }) {}

DeepLinkHandler::~DeepLinkHandler() = default;

void DeepLinkHandler::init() {
  connect(&library_, &LibraryController::changed, this, &DeepLinkHandler::retryPending);
}

void DeepLinkHandler::open(const QUrl& link) { route(link); }

void DeepLinkHandler::say(const QString& text) {
  if (onMessage_) {
    onMessage_(text);
  } else {
    messages_.append(text);
  }
}

void DeepLinkHandler::setOnMessage(std::function<void(const QString&)> receiver) {
  onMessage_ = std::move(receiver);
  const QStringList waiting = std::exchange(messages_, {});
  if (!onMessage_) return;
  for (const QString& text : waiting) onMessage_(text);
}

void DeepLinkHandler::setOnListenLink(std::function<void(const QString& token)> receiver) {
  onListenLink_ = std::move(receiver);
  if (!onListenLink_ || !pendingToken_) return;
  onListenLink_(*std::exchange(pendingToken_, std::nullopt));
}

bool DeepLinkHandler::mayWait() const { return !expired(); }

bool DeepLinkHandler::expired() const {
  return parkedAtMs_ && nowMs_() - *parkedAtMs_ > parkWindow.count();
}

bool DeepLinkHandler::route(const QUrl& link) {
  if (const std::optional<QString> name = shortcutName(link)) {
    if (needsLibrary(*name) && library_.tracks().isEmpty() && mayWait()) {
      park(link);
      return true;
    }
    clearPending();
    if (shortcut_) shortcut_(*name);
    return false;
  }
  if (const std::optional<QString> token = listenLinkToken(link, siteHosts_)) {
    if (onListenLink_) {
      onListenLink_(*token);
    } else {
      pendingToken_ = *token;
    }
    return false;
  }
  return playSong(link);
}

bool DeepLinkHandler::playSong(const QUrl& link) {
  const std::optional<SharedSongLink> song = SharedSongLink::parse(link, siteHosts_);
  if (!song) return false;
  if (library_.tracks().isEmpty() && mayWait()) {
    park(link);
    return true;
  }
  const TrackPtr track = resolveSharedSong(library_.tracks(), *song);
  if (!track && loadingOrScanning(library_.status()) && mayWait()) {
    park(link);
    return true;
  }
  clearPending();
  if (!track) {
    if (onMessage_) onMessage_(sharedSongNotFound(*appLines(), *song));
    return false;
  }
  const TrackList& sorted = library_.sortedSongs();
  const auto at = std::find_if(sorted.begin(), sorted.end(), [&track](const TrackPtr& t) { return t->id == track->id; });
  QCoro::Task<> playing = at != sorted.end() ? player_.playFromTracks(sorted, int(at - sorted.begin()))
                                             : player_.playFromTracks({track}, 0);
  nav_.openNow();
  return false;
}

void DeepLinkHandler::park(const QUrl& link) {
  pending_ = link;
  if (!parkedAtMs_) parkedAtMs_ = nowMs_();
  if (!retry_) retry_ = timers_.start(retryAfter, [this] {
    retry_.reset();
    retryPending();
  });
}

void DeepLinkHandler::clearPending() {
  pending_.reset();
  parkedAtMs_.reset();
  retry_.reset();
}

void DeepLinkHandler::retryPending() {
  if (!pending_ || (library_.tracks().isEmpty() && mayWait())) return;
  const QUrl link = *pending_;
  const std::optional<qint64> parkedAt = parkedAtMs_;
  clearPending();
  parkedAtMs_ = parkedAt;
  if (!route(link)) parkedAtMs_.reset();
}

}  // namespace pylo
