#include "ui/social/profile_sheets_state.h"

#include <QPointer>

#include "core/text/letter_case.h"
#include "l10n/lookup.h"
#include "state/social/friends_controller.h"
#include "state/social/profile_controller.h"
#include "ui/kit/text_prompt_state.h"

namespace pylo {

QString avatarInitialOf(const QString& name) { return initialOf(name, L::of().localeName()); }

ProfileSheetState::ProfileSheetState(ProfileController& profiles, QObject* parent)
    : QObject(parent), profiles_(&profiles), accountName_(profiles.accountName()) {
  connect(profiles_, &ProfileController::changed, this, &ProfileSheetState::profileChanged);
}

QString ProfileSheetState::displayName() const { return profiles_->displayName(); }
QString ProfileSheetState::handle() const { return profiles_->handle(); }
QString ProfileSheetState::status() const { return profiles_->status(); }
QString ProfileSheetState::bio() const { return profiles_->bio(); }
QString ProfileSheetState::photoUrl() const { return profiles_->photoUrl(); }
bool ProfileSheetState::hasOwnPhoto() const { return profiles_->hasOwnPhoto(); }

QString ProfileSheetState::handleInput(const QString& typed) const { return applyHandleRules(typed); }

void ProfileSheetState::setBusy(bool busy) {
  if (busy_ == busy) return;
  busy_ = busy;
  emit busyChanged();
}

QCoro::Task<> ProfileSheetState::run(std::function<QCoro::Task<std::optional<QString>>()> action, bool closes) {
  if (busy_) co_return;
  setBusy(true);
  QPointer<ProfileSheetState> self(this);
  const std::optional<QString> message = co_await action();
  if (!self) co_return;
  setBusy(false);
  if (message) {
    emit failed(*message);
  } else if (closes) {
    emit done();
  }
}

void ProfileSheetState::create(const QString& name, const QString& handle) {
  ProfileController* profiles = profiles_;
  QCoro::Task<> running = run([profiles, name, handle] { return profiles->createProfile(name, handle); }, true);
}

void ProfileSheetState::save(const QString& name, const QString& handle, const QString& status, const QString& bio) {
  QPointer<ProfileController> profiles(profiles_);
  QCoro::Task<> running = run(
      [profiles, name, handle, status, bio]() -> QCoro::Task<std::optional<QString>> {
        if (!profiles) co_return std::nullopt;
        if (auto message = co_await profiles->saveProfileText(name, status, bio)) co_return message;
        if (!profiles) co_return std::nullopt;
        co_return co_await profiles->setHandle(handle);
      },
      true);
}

void ProfileSheetState::removePhoto() {
  ProfileController* profiles = profiles_;
  QCoro::Task<> running = run([profiles] { return profiles->removeAvatar(); }, false);
}

AddFriendState::AddFriendState(ProfileController& profiles, FriendsController& friends, QString handle, QObject* parent)
    : QObject(parent), profiles_(&profiles), friends_(&friends), startHandle_(applyHandleRules(handle)) {}

QString AddFriendState::handleInput(const QString& typed) const { return applyHandleRules(typed); }

void AddFriendState::search(const QString& handle) {
  if (searching_) return;
  QCoro::Task<> looking = lookUp(handle);
}

QCoro::Task<> AddFriendState::lookUp(QString handle) {
  searching_ = true;
  lookupFailed_ = false;
  emit changed();
  QPointer<AddFriendState> self(this);
  const std::optional<PyloProfile> profile = co_await profiles_->lookupByHandle(handle, [self] {
    if (self) self->lookupFailed_ = true;
  });
  if (!self) co_return;
  searching_ = false;
  searched_ = true;
  found_ = profile;
  emit changed();
}

void AddFriendState::sendRequest() {
  if (!found_ || sending_) return;
  QCoro::Task<> sending = request(found_->uid);
}

QCoro::Task<> AddFriendState::request(QString uid) {
  sending_ = true;
  emit changed();
  QPointer<AddFriendState> self(this);
  const std::optional<QString> message = co_await friends_->sendRequest(uid);
  if (!self) co_return;
  sending_ = false;
  emit changed();
  if (message) {
    emit failed(*message);
  } else {
    emit sent();
  }
}

}  // namespace pylo
