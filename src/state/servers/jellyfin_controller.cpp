#include "state/servers/jellyfin_controller.h"

#include <QDebug>
#include <QNetworkReply>

#include <boost/json/serialize.hpp>

#include "core/json/json_writer.h"
#include "data/servers/json_fields.h"
#include "state/servers/jellyfin_reporter.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

// Ends a server session in the background; the client lives until it has.
QCoro::Task<> signOutLater(std::shared_ptr<JellyfinClient> client, QString version) {
  co_await client->signOut(std::move(version));
}

}  // namespace

JellyfinController::JellyfinController(JellyfinSetup setup, QObject* parent)
    : QObject(parent), setup_(std::move(setup)), source_(std::make_shared<JellyfinSource>(setup_.profile)) {
  source_->setClient(clientFor({}));
}

// A sign-out still under way is cut short, so that its wait ends before the network goes.
JellyfinController::~JellyfinController() {
  for (QNetworkReply* reply : network_.findChildren<QNetworkReply*>()) reply->abort();
}

std::shared_ptr<JellyfinClient> JellyfinController::clientFor(JellyfinAccount account) {
  return std::make_shared<JellyfinClient>(std::move(account), network_, setup_.osName, setup_.limits);
}

QString JellyfinController::version() const {
  const QString text = setup_.version ? setup_.version() : QString();
  return text.isEmpty() ? u"0"_s : text;
}

void JellyfinController::start() { source_->savedSignIn().setLoading(load()); }

QCoro::Task<SignInResult> JellyfinController::load() {
  if (!setup_.secrets) co_return SignInResult();
  const SecretRead read = co_await setup_.secrets->read(secretName);
  if (!read) {
    // The keyring did not answer (none running, locked): the account may be whole, so it is
    // neither forgotten nor reported; this run stays signed out of the server.
    qDebug().noquote() << u"Pylo: jellyfin account not read (%1)"_s.arg(nameOf(read.error()));
    co_return SignInResult();
  }
  if (!*read || (*read)->isEmpty()) co_return SignInResult();
  const auto value = parseJsonBody((*read)->toUtf8());
  const auto account = value ? JellyfinAccount::fromJson(*value) : std::nullopt;
  if (!account) {
    co_await forgetUnreadable(u"not an account"_s);
    co_return SignInResult();
  }
  take(*account);
  co_return SignInResult();
}

QCoro::Task<> JellyfinController::forgetUnreadable(QString why) {
  qDebug().noquote() << u"Pylo: jellyfin account unreadable (%1)"_s.arg(why);
  if (onUnreadable) onUnreadable();
  const SecretDone removed = co_await setup_.secrets->remove(secretName);
  if (!removed) qDebug().noquote() << u"Pylo: jellyfin account not cleared (%1)"_s.arg(nameOf(removed.error()));
}

void JellyfinController::take(const JellyfinAccount& account) {
  // Another server's, or another user's, songs are not this one's: their ids go.
  const bool switched = account_ && (account_->url != account.url || account_->uid != account.uid);
  if (switched && forgetSource) forgetSource(JellyfinSource::sourceId);
  account_ = account;
  source_->setClient(clientFor(account));
  list_.restart();
  problem_.reset();
  emit changed();
  QCoro::Task<> listing = refresh();
}

QCoro::Task<std::optional<JellyfinFailure>> JellyfinController::connect(QString address, QString password,
                                                                        QString user) {
  JellyfinClient::SignIn in{address, JellyfinClient::newDeviceId(), password, user, version(), setup_.osName};
  const auto signedIn = co_await JellyfinClient::signIn(network_, std::move(in), setup_.limits);
  if (!signedIn) co_return signedIn.error();
  SecretDone stored = Unexpected(SecretFailure::unavailable);
  if (setup_.secrets) {
    stored = co_await setup_.secrets->write(secretName, QString::fromStdString(boost::json::serialize(signedIn->toJson())));
  }
  if (!stored) {
    qDebug().noquote() << u"Pylo: jellyfin account not stored (%1)"_s.arg(nameOf(stored.error()));
    QCoro::Task<> closing = signOutLater(clientFor(*signedIn), version());
    co_return JellyfinFailure::storage;
  }
  if (account_ && account_->token != signedIn->token) {
    QCoro::Task<> closing = signOutLater(source_->client(), version());
  }
  take(*signedIn);
  co_return std::nullopt;
}

QCoro::Task<> JellyfinController::refresh() {
  if (!connected() || list_.refreshing) co_return;
  list_.refreshing = true;
  const int generation = list_.generation;
  emit changed();
  const std::shared_ptr<JellyfinClient> client = source_->client();
  const auto tracks = co_await source_->loadTracks();
  if (generation != list_.generation) co_return;
  if (tracks) {
    list_.set(*tracks);
    list_.capped = client->capped();
    problem_ = tracks->isEmpty() ? std::optional(JellyfinProblem::empty) : std::nullopt;
  } else {
    qDebug().noquote() << u"Pylo: jellyfin refresh failed (%1)"_s.arg(tracks.error().detail);
    problem_ = tracks.error().problem;
  }
  list_.refreshing = false;
  emit changed();
}

QCoro::Task<> JellyfinController::disconnect() {
  const std::shared_ptr<JellyfinClient> old = source_->client();
  list_.restart();
  problem_.reset();
  if (forgetSource) forgetSource(JellyfinSource::sourceId);
  account_.reset();
  source_->setClient(clientFor({}));
  if (setup_.secrets) {
    const SecretDone removed = co_await setup_.secrets->remove(secretName);
    if (!removed) qDebug().noquote() << u"Pylo: jellyfin account not deleted (%1)"_s.arg(nameOf(removed.error()));
  }
  emit changed();
  QCoro::Task<> closing = signOutLater(old, version());
}

JellyfinPlaybackReporter& JellyfinController::reporter() {
  if (!reporter_) {
    reporter_ = std::make_unique<JellyfinPlaybackReporter>(
        [this] { return source_->client(); }, [this](const Track& track) { return source_->convertsFor(track); },
        [this] { return version(); });
  }
  return *reporter_;
}

}  // namespace pylo
