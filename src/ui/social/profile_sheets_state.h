#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include <qcoro/qcorotask.h>

#include "domain/social/profile.h"

namespace pylo {

class FriendsController;
class ProfileController;

// The avatar's initial: the trimmed name's first character upper-cased, "?" for none.
QString avatarInitialOf(const QString& name);

// The profile setup dialog and the edit sheet: each action answers with `done` (the sheet
// closes) or `failed` with the message for the error dialog; taps while busy do nothing.
class ProfileSheetState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the social screen's state")
  Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
  Q_PROPERTY(QString accountName READ accountName CONSTANT)
  Q_PROPERTY(QString displayName READ displayName NOTIFY profileChanged)
  Q_PROPERTY(QString handle READ handle NOTIFY profileChanged)
  Q_PROPERTY(QString status READ status NOTIFY profileChanged)
  Q_PROPERTY(QString bio READ bio NOTIFY profileChanged)
  Q_PROPERTY(QString initial READ initial NOTIFY profileChanged)
  Q_PROPERTY(QString photoUrl READ photoUrl NOTIFY profileChanged)
  Q_PROPERTY(bool hasOwnPhoto READ hasOwnPhoto NOTIFY profileChanged)

 public:
  explicit ProfileSheetState(ProfileController& profiles, QObject* parent = nullptr);

  bool busy() const { return busy_; }
  QString accountName() const { return accountName_; }
  QString displayName() const;
  QString handle() const;
  QString status() const;
  QString bio() const;
  QString initial() const { return avatarInitialOf(displayName()); }
  QString photoUrl() const;
  bool hasOwnPhoto() const;

  // What a handle input keeps of an edit.
  Q_INVOKABLE QString handleInput(const QString& typed) const;
  Q_INVOKABLE void create(const QString& name, const QString& handle);
  // The texts first, then the handle: the texts stay saved when the handle is refused.
  Q_INVOKABLE void save(const QString& name, const QString& handle, const QString& status, const QString& bio);
  Q_INVOKABLE void removePhoto();

 signals:
  void busyChanged();
  void profileChanged();
  void done();
  void failed(const QString& message);

 private:
  QCoro::Task<> run(std::function<QCoro::Task<std::optional<QString>>()> action, bool closes);
  void setBusy(bool busy);

  ProfileController* profiles_;
  QString accountName_;
  bool busy_ = false;
};

// The add-friend sheet: a search by handle, then a request to the one found.
class AddFriendState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the social screen's state")
  Q_PROPERTY(QString startHandle READ startHandle CONSTANT)
  Q_PROPERTY(bool searching READ searching NOTIFY changed)
  Q_PROPERTY(bool searched READ searched NOTIFY changed)
  Q_PROPERTY(bool lookupFailed READ lookupFailed NOTIFY changed)
  Q_PROPERTY(bool found READ found NOTIFY changed)
  Q_PROPERTY(QString foundName READ foundName NOTIFY changed)
  Q_PROPERTY(QString foundHandle READ foundHandle NOTIFY changed)
  Q_PROPERTY(QString foundInitial READ foundInitial NOTIFY changed)
  Q_PROPERTY(QString foundPhotoUrl READ foundPhotoUrl NOTIFY changed)
  Q_PROPERTY(bool sending READ sending NOTIFY changed)

 public:
  AddFriendState(ProfileController& profiles, FriendsController& friends, QString handle, QObject* parent = nullptr);

  QString startHandle() const { return startHandle_; }
  bool searching() const { return searching_; }
  bool searched() const { return searched_; }
  bool lookupFailed() const { return lookupFailed_; }
  bool found() const { return found_.has_value(); }
  QString foundName() const { return found_ ? found_->displayName : QString(); }
  QString foundHandle() const { return found_ ? found_->handle : QString(); }
  QString foundInitial() const { return avatarInitialOf(foundName()); }
  QString foundPhotoUrl() const { return found_ ? found_->photoUrl.value_or(QString()) : QString(); }
  bool sending() const { return sending_; }

  Q_INVOKABLE QString handleInput(const QString& typed) const;
  Q_INVOKABLE void search(const QString& handle);
  Q_INVOKABLE void sendRequest();

 signals:
  void changed();
  void sent();
  void failed(const QString& message);

 private:
  QCoro::Task<> lookUp(QString handle);
  QCoro::Task<> request(QString uid);

  ProfileController* profiles_;
  FriendsController* friends_;
  QString startHandle_;
  std::optional<PyloProfile> found_;
  bool searching_ = false;
  bool searched_ = false;
  bool lookupFailed_ = false;
  bool sending_ = false;
};

}  // namespace pylo
