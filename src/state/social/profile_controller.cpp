#include "state/social/profile_controller.h"

#include <QDebug>

#include "core/async/within_limit.h"
#include "data/cloud/cloud_auth.h"
#include "data/cloud/cloud_files.h"
#include "l10n/lookup.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using std::chrono::milliseconds;

void logLine(const QString& what, const QString& error) {
  qWarning().noquote() << u"Pylo: "_s + what + u" ("_s + error + u')';
}

QString withError(const QString& sentence, const CloudError& error) {
  return sentence + u": "_s + errorShape(error);
}

QString withoutWordJoiners(QString text) { return text.remove(QChar(0x2060)); }

// Whether the failure says the server could not be reached (as opposed to a refusal).
bool unreachable(const CloudError& error) {
  switch (error.kind) {
    case CloudFailure::network: case CloudFailure::timedOut: case CloudFailure::unavailable:
    case CloudFailure::aborted: case CloudFailure::internal:
      return true;
    default:
      return false;
  }
}

const CloudError kTookTooLong{CloudFailure::timedOut, u"no answer in time"_s};

template <typename T>
QCoro::Task<Expected<T, CloudError>> limited(TimerSource& timers, milliseconds limit,
                                             QCoro::Task<Expected<T, CloudError>> task) {
  auto done = co_await withinLimit(timers, limit, std::move(task));
  if (!done) co_return Unexpected{kTookTooLong};
  co_return std::move(*done);
}

}  // namespace

ProfileController::ProfileController(Ports ports, QObject* parent)
    : QObject(parent), ports_(ports), calls_(ports.db), watch_(u"own profile"_s, *ports.timers) {
  connect(&ports_.auth, &CloudAuth::userChanged, this, &ProfileController::userStep);
  userStep();
}

ProfileController::~ProfileController() { *alive_ = false; }

std::optional<QString> ProfileController::validateHandle(const QString& text) {
  if (profile_rules::validHandle(text)) return std::nullopt;
  return L::of().awHandleRules();
}

QString ProfileController::accountName() const {
  const auto user = ports_.auth.currentUser();
  return user ? user->displayName : QString();
}

QString ProfileController::accountPhoto() const {
  const auto user = ports_.auth.currentUser();
  return user ? user->photoUrl.trimmed() : QString();
}

void ProfileController::setProfile(std::optional<PyloProfile> next) {
  profile_ = std::move(next);
  emit changed();
}

void ProfileController::userStep() {
  const auto user = ports_.auth.currentUser();
  const QString uid = user ? user->uid : QString();
  if (uid == uid_) return;
  uid_ = uid;
  profile_.reset();
  loadFailed_ = false;
  loadRetry_.reset();
  cache_.clear();
  failed_.clear();
  inFlight_.clear();
  watch_.follow(
      uid,
      [this](const QString& followed, OnStreamEvent<std::optional<CloudFields>> onData, OnStreamError onError) {
        return calls_.watchProfile(followed, std::move(onData), std::move(onError));
      },
      [this](const std::optional<CloudFields>& data) { watched(data); });
  if (!uid.isEmpty()) QCoro::Task<> loading = load(uid);
  emit changed();
}

void ProfileController::watched(const std::optional<CloudFields>& data) {
  if (!profile_ || !data) return;
  PyloProfile next = *profile_;
  const QVariant name = data->value(u"displayName"_s);
  const QVariant handle = data->value(u"handle"_s);
  if (name.typeId() == QMetaType::QString) next.displayName = name.toString();
  if (handle.typeId() == QMetaType::QString && !handle.toString().isEmpty()) next.handle = handle.toString();
  if (next == *profile_) return;
  setProfile(std::move(next));
}

void ProfileController::armLoadRetry(const QString& uid) {
  loadRetry_ = ports_.timers->start(milliseconds(kLoadRetry), [this, uid] {
    loadRetry_.reset();
    if (current(uid) && !profile_) QCoro::Task<> again = load(uid);
  });
}

QCoro::Task<> ProfileController::load(QString uid) {
  const InFlight::Hold held = inFlightCalls_.hold();
  const auto alive = alive_;
  const quint64 number = ++loads_;
  loading_ = true;
  emit changed();
  const auto read = co_await limited(*ports_.timers, milliseconds(kOwnLimit), calls_.readProfile(uid));
  if (!*alive) co_return;
  Expected<std::optional<PyloProfile>, QString> loaded = std::optional<PyloProfile>();
  if (!read) {
    loaded = Unexpected{errorShape(read.error())};
  } else if (*read) {
    loaded = PyloProfile::fromDoc(uid, **read);
  }
  if (loaded && !*loaded) {
    loaded = co_await rebuildFromRegistry(uid);
    if (!*alive) co_return;
  }
  std::optional<PyloProfile> found;
  if (loaded && *loaded) {
    const bool hadPath = (*loaded)->photoPath.has_value();
    PyloProfile withAvatar = co_await ownAvatar(**loaded);
    if (!*alive) co_return;
    // An avatar file that the profile did not name yet is recorded.
    if (!hadPath && withAvatar.photoPath && current(uid)) {
      const auto recorded = co_await calls_.mergeProfile(uid, {{u"photoPath"_s, *withAvatar.photoPath}});
      if (!*alive) co_return;
      if (!recorded) logLine(u"recording the avatar failed"_s, errorShape(recorded.error()));
    }
    found = (co_await withSummary(std::move(withAvatar), milliseconds(kOthersLimit))).profile;
    if (!*alive) co_return;
  }
  if (current(uid)) {
    if (loaded) {
      profile_ = std::move(found);
      loadFailed_ = false;
      loadRetry_.reset();
    } else {
      logLine(u"profile load failed"_s, loaded.error());
      loadFailed_ = true;
      armLoadRetry(uid);
    }
  }
  if (number == loads_) loading_ = false;
  emit changed();
}

QCoro::Task<Expected<std::optional<PyloProfile>, QString>> ProfileController::rebuildFromRegistry(QString uid) {
  const auto alive = alive_;
  const auto handle = co_await limited(*ports_.timers, milliseconds(kOwnLimit), calls_.findHandle(uid));
  if (!*alive) co_return std::optional<PyloProfile>();
  if (!handle) co_return Unexpected{errorShape(handle.error())};
  if (!*handle || !current(uid)) co_return std::optional<PyloProfile>();
  QString name = accountName().trimmed();
  if (name.isEmpty()) name = withoutWordJoiners(L::of().awListener());
  bool offline = false;
  const std::optional<QUrl> url = co_await avatarUrl(profile_rules::avatarPath(uid), &offline);
  if (!*alive) co_return std::optional<PyloProfile>();
  if (offline) co_return Unexpected{u"the avatar read did not reach the server"_s};
  if (!current(uid)) co_return std::optional<PyloProfile>();
  PyloProfile profile;
  profile.uid = uid;
  profile.displayName = name;
  profile.handle = **handle;
  CloudFields fields{{u"displayName"_s, name}, {u"handle"_s, **handle}};
  if (url) {
    profile.photoPath = profile_rules::avatarPath(uid);
    profile.photoUrl = url->toString();
    fields.insert(u"photoPath"_s, *profile.photoPath);
  } else if (const QString photo = accountPhoto(); !photo.isEmpty()) {
    profile.photoUrl = photo;
  }
  const auto written = co_await limited(*ports_.timers, milliseconds(kOwnLimit), calls_.mergeProfile(uid, fields));
  if (!*alive) co_return std::optional<PyloProfile>();
  if (!written) co_return Unexpected{errorShape(written.error())};
  co_return std::optional<PyloProfile>(profile);
}

QCoro::Task<std::optional<QUrl>> ProfileController::avatarUrl(QString path, bool* offline) {
  if (!ports_.files) co_return std::nullopt;
  const auto url = co_await limited(*ports_.timers, milliseconds(kOthersLimit), ports_.files->downloadUrl(path));
  if (url) co_return *url;
  if (offline && url.error().kind != CloudFailure::notFound) *offline = unreachable(url.error());
  co_return std::nullopt;
}

QCoro::Task<PyloProfile> ProfileController::ownAvatar(PyloProfile profile) {
  const QString path = profile.photoPath.value_or(profile_rules::avatarPath(profile.uid));
  const std::optional<QUrl> url = co_await avatarUrl(path, nullptr);
  if (!profile.photoPath && url) {
    profile.photoPath = path;
    profile.photoUrl = url->toString();
  } else if (!profile.photoPath) {
    const QString photo = accountPhoto();
    profile.photoUrl = photo.isEmpty() ? std::optional<QString>() : std::optional<QString>(photo);
  } else if (url) {
    profile.photoUrl = url->toString();
  }
  co_return profile;
}

QCoro::Task<ProfileController::Read> ProfileController::withSummary(PyloProfile profile, milliseconds limit) {
  const auto read = co_await limited(*ports_.timers, limit, calls_.readHistory(profile.uid));
  if (!read) {
    // Not shared with this reader: no summary, and no failure either.
    if (read.error().kind == CloudFailure::permissionDenied) co_return Read{profile.withHistory({}, 0), true};
    logLine(u"history read failed for "_s + profile.uid, errorShape(read.error()));
    co_return Read{profile.withHistoryFailed(), !unreachable(read.error())};
  }
  if (!*read) co_return Read{profile, true};
  auto summarised = profile.withSummary(**read);
  if (!summarised) {
    logLine(u"history read failed for "_s + profile.uid, summarised.error());
    co_return Read{profile.withHistoryFailed(), true};
  }
  co_return Read{*summarised, true};
}

QCoro::Task<ProfileController::Read> ProfileController::readOther(QString uid) {
  const InFlight::Hold held = inFlightCalls_.hold();
  const auto alive = alive_;
  const auto read = co_await limited(*ports_.timers, milliseconds(kOthersLimit), calls_.readProfile(uid));
  if (!*alive) co_return Read{std::nullopt, false};
  if (!read) {
    logLine(u"profile fetch failed"_s, errorShape(read.error()));
    co_return Read{std::nullopt, false};
  }
  if (!*read) co_return Read{std::nullopt, true};
  auto parsed = PyloProfile::fromDoc(uid, **read);
  if (!parsed) {
    logLine(u"profile fetch failed"_s, parsed.error());
    co_return Read{std::nullopt, false};
  }
  if (!*parsed) co_return Read{std::nullopt, true};
  PyloProfile profile = **parsed;
  bool complete = true;
  if (profile.photoPath) {
    bool offline = false;
    const std::optional<QUrl> url = co_await avatarUrl(*profile.photoPath, &offline);
    if (!*alive) co_return Read{std::nullopt, false};
    if (url) profile.photoUrl = url->toString();
    complete = !offline;
  }
  Read summarised = co_await withSummary(std::move(profile), milliseconds(kOthersLimit));
  summarised.complete = summarised.complete && complete;
  co_return summarised;
}

std::optional<PyloProfile> ProfileController::cachedProfile(const QString& uid) const {
  const auto found = cache_.constFind(uid);
  if (found == cache_.constEnd()) return std::nullopt;
  return *found;
}

QCoro::Task<std::optional<PyloProfile>> ProfileController::fetchProfile(QString uid, bool fresh) {
  if (!fresh) {
    if (auto cached = cachedProfile(uid)) co_return cached;
  }
  if (const auto running = inFlight_.constFind(uid); running != inFlight_.constEnd()) {
    Completion<std::optional<PyloProfile>> shared = *running;
    co_return co_await shared;
  }
  const auto alive = alive_;
  const QString reader = uid_;
  Completion<std::optional<PyloProfile>> done;
  inFlight_.insert(uid, done);
  const Read read = co_await readOther(uid);
  if (!*alive) co_return read.profile;
  if (reader == uid_) {
    if (inFlight_.value(uid).sameAs(done)) inFlight_.remove(uid);
    if (read.complete) {
      failed_.remove(uid);
      if (!read.profile) {
        cache_.remove(uid);
      } else if (!read.profile->historyFailed) {
        cache_.insert(uid, *read.profile);
      }
    } else {
      failed_.insert(uid);
    }
  }
  done.complete(read.profile);
  co_return read.profile;
}

QCoro::Task<std::optional<PyloProfile>> ProfileController::lookupByHandle(QString handle, std::function<void()> onFailure) {
  const InFlight::Hold held = inFlightCalls_.hold();
  const QString wanted = profile_rules::normalizedHandle(handle);
  if (wanted.isEmpty()) co_return std::nullopt;
  const auto alive = alive_;
  const auto owner = co_await calls_.ownerOf(wanted);
  if (!*alive) co_return std::nullopt;
  if (!owner) {
    logLine(u"handle lookup failed"_s, errorShape(owner.error()));
    // A refusal (the owner blocked the reader) reads as nobody, never as being offline.
    if (onFailure && owner.error().kind != CloudFailure::permissionDenied) onFailure();
    co_return std::nullopt;
  }
  if (!*owner) co_return std::nullopt;
  co_return co_await fetchProfile(**owner);
}

QCoro::Task<std::optional<QString>> ProfileController::createProfile(QString displayName, QString handle) {
  const InFlight::Hold held = inFlightCalls_.hold();
  const L& words = L::of();
  const QString uid = uid_;
  if (uid.isEmpty()) co_return words.awSignInFirst();
  const QString wanted = profile_rules::normalizedHandle(handle);
  if (auto refused = validateHandle(wanted)) co_return refused;
  QString name = displayName.trimmed();
  if (name.isEmpty()) name = accountName();
  if (name.isEmpty()) name = withoutWordJoiners(words.awListener());
  name = profile_rules::clampDisplayName(name);
  const auto alive = alive_;
  const std::optional<QUrl> url = co_await avatarUrl(profile_rules::avatarPath(uid), nullptr);
  if (!*alive) co_return std::nullopt;
  CloudFields ifNew;
  if (url) ifNew.insert(u"photoPath"_s, profile_rules::avatarPath(uid));
  const auto claimed = co_await calls_.claimHandle(uid, wanted, {{u"displayName"_s, name}}, ifNew);
  if (!*alive) co_return std::nullopt;
  if (!claimed) co_return withError(words.awProfileSaveFailed(), claimed.error());
  if (*claimed == HandleClaim::taken) co_return words.awHandleTaken();
  if (!current(uid)) co_return std::nullopt;
  PyloProfile made;
  made.uid = uid;
  made.displayName = name;
  made.handle = wanted;
  if (url) {
    made.photoPath = profile_rules::avatarPath(uid);
    made.photoUrl = url->toString();
  } else if (const QString photo = accountPhoto(); !photo.isEmpty()) {
    made.photoUrl = photo;
  }
  loadFailed_ = false;
  setProfile(made);
  co_await load(uid);
  co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> ProfileController::saveProfileText(QString displayName, QString status, QString bio) {
  const InFlight::Hold held = inFlightCalls_.hold();
  const L& words = L::of();
  if (!profile_) co_return words.awSetUpProfileFirst();
  const QString uid = profile_->uid;
  const QString name = profile_rules::clampDisplayName(displayName.trimmed());
  if (name.isEmpty()) co_return words.awNameEmpty();
  status = status.trimmed();
  bio = bio.trimmed();
  const auto alive = alive_;
  const auto saved =
      co_await calls_.mergeProfile(uid, {{u"displayName"_s, name}, {u"status"_s, status}, {u"bio"_s, bio}});
  if (!*alive) co_return std::nullopt;
  if (!saved) co_return withError(words.awSaveFailed(), saved.error());
  if (current(uid) && profile_) {
    PyloProfile next = *profile_;
    next.displayName = name;
    next.status = status;
    next.bio = bio;
    setProfile(std::move(next));
  }
  co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> ProfileController::setHandle(QString handle) {
  const InFlight::Hold held = inFlightCalls_.hold();
  const L& words = L::of();
  if (!profile_) co_return words.awSetUpProfileFirst();
  const QString uid = profile_->uid;
  const QString wanted = profile_rules::normalizedHandle(handle);
  if (wanted == profile_->handle) co_return std::nullopt;
  if (auto refused = validateHandle(wanted)) co_return refused;
  const auto alive = alive_;
  const auto changed = co_await calls_.changeHandle(uid, profile_->handle, wanted);
  if (!*alive) co_return std::nullopt;
  if (!changed) co_return withError(words.awHandleChangeFailed(), changed.error());
  if (*changed == HandleClaim::taken) co_return words.awHandleTaken();
  if (current(uid) && profile_) {
    PyloProfile next = *profile_;
    next.handle = wanted;
    setProfile(std::move(next));
  }
  co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> ProfileController::setAvatar(QByteArray bytes) {
  const InFlight::Hold held = inFlightCalls_.hold();
  const L& words = L::of();
  if (!profile_) co_return words.awSetUpProfileFirst();
  if (!ports_.files) co_return words.awPhotoUploadFailed();
  const QString uid = profile_->uid;
  const QString path = profile_rules::avatarPath(uid);
  const auto alive = alive_;
  const auto uploaded = co_await ports_.files->upload(path, bytes, profile_rules::avatarContentType(bytes));
  if (!*alive) co_return std::nullopt;
  if (!uploaded) co_return withError(words.awPhotoUploadFailed(), uploaded.error());
  const auto recorded = co_await calls_.mergeProfile(uid, {{u"photoPath"_s, path}});
  if (!*alive) co_return std::nullopt;
  if (!recorded) co_return withError(words.awPhotoUploadFailed(), recorded.error());
  const std::optional<QUrl> url = co_await avatarUrl(path, nullptr);
  if (!*alive) co_return std::nullopt;
  if (current(uid) && profile_) {
    PyloProfile next = *profile_;
    next.photoPath = path;
    if (url) next.photoUrl = url->toString();
    setProfile(std::move(next));
  }
  co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> ProfileController::removeAvatar() {
  const InFlight::Hold held = inFlightCalls_.hold();
  if (!profile_) co_return std::nullopt;
  const L& words = L::of();
  const QString uid = profile_->uid;
  const auto alive = alive_;
  if (profile_->photoPath && ports_.files) {
    const auto removed = co_await ports_.files->remove(*profile_->photoPath);
    if (!*alive) co_return std::nullopt;
    if (!removed && removed.error().kind != CloudFailure::notFound)
      co_return withError(words.awPhotoRemoveFailed(), removed.error());
  }
  const auto recorded = co_await calls_.mergeProfile(uid, {{u"photoPath"_s, QVariant()}});
  if (!*alive) co_return std::nullopt;
  if (!recorded) co_return withError(words.awPhotoRemoveFailed(), recorded.error());
  if (current(uid) && profile_) {
    PyloProfile next = profile_->withoutPhoto();
    if (const QString photo = accountPhoto(); !photo.isEmpty()) next.photoUrl = photo;
    setProfile(std::move(next));
  }
  co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> ProfileController::setWebProfile(bool on) {
  const InFlight::Hold held = inFlightCalls_.hold();
  const L& words = L::of();
  if (!profile_) co_return words.awSetUpProfileFirst();
  const QString uid = profile_->uid;
  const auto alive = alive_;
  const auto saved = co_await calls_.mergeProfile(uid, {{u"webProfile"_s, on}});
  if (!*alive) co_return std::nullopt;
  if (!saved) co_return withError(words.awSaveFailed(), saved.error());
  if (current(uid) && profile_) setProfile(profile_->withWebProfile(on));
  co_return std::nullopt;
}

}  // namespace pylo
