#include "ui/servers/media_server_sheet_state.h"

#include "l10n/lookup.h"
#include "state/servers/jellyfin_controller.h"
#include "state/servers/subsonic_controller.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

QString jellyfinFailureLine(const L& words, JellyfinFailure failure) {
  switch (failure) {
    case JellyfinFailure::unreachable: return words.jfUnreachable();
    case JellyfinFailure::notJellyfin: return words.jfNotJellyfin();
    case JellyfinFailure::credentials: return words.jfWrongLogin();
    case JellyfinFailure::storage: return words.jfNotStored();
  }
  return words.jfUnreachable();
}

}  // namespace

QString serverSongsSummary(const L& words, MediaServerKind kind, qsizetype count, bool capped) {
  QString line = words.ssSongsOnServer(count);
  if (!capped) return line;
  return line + u" · "_s +
         (kind == MediaServerKind::jellyfin ? words.jfFirstSongsOnly(10000) : words.ssFirstAlbumsOnly(500));
}

MediaServerSheetState::MediaServerSheetState(JellyfinController& jellyfin, QObject* parent)
    : QObject(parent), kind_(MediaServerKind::jellyfin), jellyfin_(&jellyfin) {
  connect(&jellyfin, &JellyfinController::changed, this, &MediaServerSheetState::changed);
}

MediaServerSheetState::MediaServerSheetState(SubsonicController& subsonic, QObject* parent)
    : QObject(parent), kind_(MediaServerKind::subsonic), subsonic_(&subsonic) {
  connect(&subsonic, &SubsonicController::changed, this, &MediaServerSheetState::changed);
}

QString MediaServerSheetState::title() const {
  return kind_ == MediaServerKind::jellyfin ? L::of().jfTitle() : L::of().ssTitle();
}

QString MediaServerSheetState::body() const {
  return kind_ == MediaServerKind::jellyfin ? L::of().jfBody() : L::of().ssBody();
}

QString MediaServerSheetState::addressHint() const {
  return kind_ == MediaServerKind::jellyfin ? u"https://jellyfin.example.com"_s : u"https://music.example.com"_s;
}

QString MediaServerSheetState::savedAddress() const {
  if (jellyfin_ && jellyfin_->account()) return jellyfin_->account()->url;
  if (subsonic_ && subsonic_->account()) return subsonic_->account()->url;
  return {};
}

QString MediaServerSheetState::savedUser() const {
  if (jellyfin_ && jellyfin_->account()) return jellyfin_->account()->user;
  if (subsonic_ && subsonic_->account()) return subsonic_->account()->user;
  return {};
}

bool MediaServerSheetState::connected() const {
  return (jellyfin_ && jellyfin_->connected()) || (subsonic_ && subsonic_->connected());
}

QString MediaServerSheetState::signedInAs() const { return L::of().ssSignedInAs(savedUser()); }

QString MediaServerSheetState::refreshLabel() const {
  const bool busy = (jellyfin_ && jellyfin_->refreshing()) || (subsonic_ && subsonic_->refreshing());
  return busy ? L::of().ssRefreshing() : L::of().ssRefresh();
}

TrackList MediaServerSheetState::songs() const {
  if (jellyfin_) return jellyfin_->songs();
  if (subsonic_) return subsonic_->songs();
  return {};
}

QString MediaServerSheetState::summary() const {
  const bool capped = (jellyfin_ && jellyfin_->capped()) || (subsonic_ && subsonic_->capped());
  return serverSongsSummary(L::of(), kind_, songs().size(), capped);
}

QString MediaServerSheetState::problem() const {
  const L& words = L::of();
  if (jellyfin_ && !jellyfin_->refreshing() && jellyfin_->problem()) {
    switch (*jellyfin_->problem()) {
      case JellyfinProblem::unauthorized: return words.jfSignedOut();
      case JellyfinProblem::unreachable: return words.jfRefreshFailed();
      case JellyfinProblem::empty: return {};
    }
  }
  // A Subsonic server that failed its listing says so, rather than showing a short library.
  if (subsonic_ && !subsonic_->refreshing() && subsonic_->problem()) {
    return subsonic_->problem()->problem == SubsonicProblem::credentials ? words.jfSignedOut()
                                                                         : words.jfRefreshFailed();
  }
  return {};
}

QString MediaServerSheetState::connectLabel() const {
  return checking_ ? L::of().ssChecking() : L::of().dsConnect();
}

void MediaServerSheetState::setMessage(QString message) {
  message_ = std::move(message);
  emit changed();
}

void MediaServerSheetState::connectTo(const QString& address, const QString& user, const QString& password) {
  if (checking_) return;
  const QString typed = address.trimmed();
  const QString name = user.trimmed();
  if (kind_ == MediaServerKind::jellyfin && (typed.isEmpty() || name.isEmpty())) {
    setMessage(L::of().jfFillAll());
    return;
  }
  if (kind_ == MediaServerKind::subsonic && (typed.isEmpty() || name.isEmpty() || password.isEmpty())) {
    setMessage(L::of().ssFillAll());
    return;
  }
  checking_ = true;
  setMessage({});
  QCoro::Task<> connecting = runConnect(typed, name, password);
}

QCoro::Task<> MediaServerSheetState::runConnect(QString address, QString user, QString password) {
  QPointer<MediaServerSheetState> self(this);
  QString failure;
  if (jellyfin_) {
    const auto failed = co_await jellyfin_->connect(address, password, user);
    if (failed) failure = jellyfinFailureLine(L::of(), *failed);
  } else if (subsonic_) {
    const auto failed = co_await subsonic_->connectAddress(address, password, user);
    if (failed) failure = L::of().ssRefused(*failed);
  }
  if (!self) co_return;
  checking_ = false;
  setMessage(failure);
  if (failure.isEmpty()) {
    emit signedIn(address.contains(u"://"_s) ? L::of().ssConnected() : L::of().jfConnectedAt(savedAddress()));
  }
}

void MediaServerSheetState::refresh() {
  QCoro::Task<> listing = jellyfin_ ? jellyfin_->refresh() : subsonic_->refresh();
}

void MediaServerSheetState::disconnect() { QCoro::Task<> leaving = runDisconnect(); }

QCoro::Task<> MediaServerSheetState::runDisconnect() {
  QPointer<MediaServerSheetState> self(this);
  if (jellyfin_) co_await jellyfin_->disconnect();
  if (subsonic_) co_await subsonic_->disconnect();
  if (self) emit signedOut();
}

void MediaServerSheetState::browse() {
  if (browsable() && openSongs) openSongs(kind_);
}

}  // namespace pylo
