#include "state/servers/subsonic_controller.h"

#include <QDebug>

#include <boost/json/serialize.hpp>

#include "data/servers/json_fields.h"

namespace pylo {

using namespace Qt::StringLiterals;

SubsonicController::SubsonicController(SecretStore* secrets, SubsonicLimits limits, QObject* parent)
    : QObject(parent), secrets_(secrets), limits_(limits) {
  source_->setClient(std::make_shared<SubsonicClient>(SubsonicAccount{}, network_, limits_));
}

void SubsonicController::start() { source_->savedSignIn().setLoading(load()); }

QCoro::Task<SignInResult> SubsonicController::load() {
  if (!secrets_) co_return SignInResult();
  const SecretRead read = co_await secrets_->read(secretName);
  if (!read) {
    // The keyring did not answer (none running, locked): the account may be whole, so it is
    // neither forgotten nor reported; this run stays signed out of the server.
    qDebug().noquote() << u"Pylo: subsonic account not read (%1)"_s.arg(nameOf(read.error()));
    co_return SignInResult();
  }
  if (!*read || (*read)->isEmpty()) co_return SignInResult();
  const auto value = parseJsonBody((*read)->toUtf8());
  const auto account = value ? SubsonicAccount::fromJson(*value) : std::nullopt;
  if (!account) {
    co_await forgetUnreadable(u"not an account"_s);
    co_return SignInResult();
  }
  take(*account);
  co_return SignInResult();
}

QCoro::Task<> SubsonicController::forgetUnreadable(QString why) {
  qDebug().noquote() << u"Pylo: subsonic account unreadable (%1)"_s.arg(why);
  if (onUnreadable) onUnreadable();
  const SecretDone removed = co_await secrets_->remove(secretName);
  if (!removed) qDebug().noquote() << u"Pylo: subsonic account not cleared (%1)"_s.arg(nameOf(removed.error()));
}

void SubsonicController::take(const SubsonicAccount& account) {
  // Another server's, or another user's, songs are not this one's: their ids go.
  const bool switched = account_ && (account_->url != account.url || account_->user != account.user);
  if (switched && forgetSource) forgetSource(SubsonicSource::sourceId);
  account_ = account;
  source_->setClient(std::make_shared<SubsonicClient>(account, network_, limits_));
  list_.restart();
  problem_.reset();
  emit changed();
  QCoro::Task<> listing = refresh();
}

QCoro::Task<std::optional<QString>> SubsonicController::connectAddress(QString address, QString password,
                                                                       QString user) {
  const auto found = co_await connectSubsonic(network_, address, user, password, limits_);
  if (!found) co_return found.error();
  SecretDone stored = Unexpected(SecretFailure::unavailable);
  if (secrets_) {
    stored = co_await secrets_->write(secretName, QString::fromStdString(boost::json::serialize(found->toJson())));
  }
  if (!stored) {
    qDebug().noquote() << u"Pylo: subsonic account not stored (%1)"_s.arg(nameOf(stored.error()));
    co_return u"storage"_s;
  }
  take(*found);
  co_return std::nullopt;
}

QCoro::Task<> SubsonicController::refresh() {
  if (!connected() || list_.refreshing) co_return;
  list_.refreshing = true;
  const int generation = list_.generation;
  emit changed();
  const std::shared_ptr<SubsonicClient> client = source_->client();
  const auto tracks = co_await source_->loadTracks();
  if (generation != list_.generation) co_return;
  if (tracks) {
    list_.set(*tracks);
    list_.capped = client->capped();
    problem_.reset();
  } else {
    // The songs listed before stay: a server that fails is not an emptied library.
    qDebug().noquote() << u"Pylo: subsonic refresh failed (%1)"_s.arg(tracks.error().detail);
    problem_ = tracks.error();
  }
  list_.refreshing = false;
  emit changed();
}

QCoro::Task<> SubsonicController::disconnect() {
  list_.restart();
  problem_.reset();
  if (forgetSource) forgetSource(SubsonicSource::sourceId);
  account_.reset();
  source_->setClient(std::make_shared<SubsonicClient>(SubsonicAccount{}, network_, limits_));
  if (secrets_) co_await secrets_->remove(secretName);
  emit changed();
}

}  // namespace pylo
