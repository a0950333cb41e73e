#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QTimer>
#include <functional>
#include <optional>

#include "domain/social/presence.h"
#include "state/social/friends_controller.h"

namespace pylo {

class AddFriendState;
class AuthController;
class BlockedUsersState;
class BlocksController;
class PresenceController;
class ProfileController;
class ProfileSheetState;

// People of the social screen's lists: friends, or requests each way.
class PeopleRowsModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the social screen's state")

 public:
  enum Role {
    UidRole = Qt::UserRole + 1,
    PairIdRole,
    NameRole,
    HandleLineRole,
    InitialRole,
    PhotoUrlRole,
    IncomingRole,
    // The friends' list only: each friend's tier, the first row of a tier with its header.
    TierRole,
    TierHeadRole,
    TierTitleRole,
    TierCountRole,
    StatusLineRole,
    ListeningRole,
    TrackTitleRole,
    ArtistRole,
    // -1 without a known position; the times as minutes and seconds.
    ProgressRole,
    ElapsedRole,
    DurationRole,
  };

  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  void replace(QList<Friendship> rows, QString me);
  // The friends grouped by tier, best first, by name within a tier; what each one plays.
  void replaceByTier(QList<Friendship> rows, const PresenceController& presence);
  // The progress moved on by the clock.
  void tick();
  bool anyListening() const;

  // A name another user wrote is shown only with the handle their own profile confirms;
  // without a profile, the neutral word.
  static QString nameOf(const Friendship& friendship);

 private:
  struct Seen {
    FriendTier tier = FriendTier::offline;
    std::optional<FriendPresence> presence;
    bool head = false;
    int tierCount = 0;
  };

  QVariant seenData(int row, int role) const;
  std::optional<qint64> progressOf(int row) const;

  QList<Friendship> rows_;
  QList<Seen> seen_;
  QString me_;
  std::function<QDateTime()> now_;
};

// The Social tab's root: the own profile or the call to set one up, friends and requests;
// signed out, what signing in gives and the sign-in button.
class SocialScreenState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the social view")
  Q_PROPERTY(bool cloudMissing READ cloudMissing NOTIFY changed)
  Q_PROPERTY(bool signedIn READ signedIn NOTIFY changed)
  Q_PROPERTY(bool signingIn READ signingIn NOTIFY changed)
  Q_PROPERTY(bool needsSetup READ needsSetup NOTIFY changed)
  Q_PROPERTY(bool hasProfile READ hasProfile NOTIFY changed)
  Q_PROPERTY(QString displayName READ displayName NOTIFY changed)
  Q_PROPERTY(QString handleLine READ handleLine NOTIFY changed)
  Q_PROPERTY(QString statusLine READ statusLine NOTIFY changed)
  Q_PROPERTY(QString initial READ initial NOTIFY changed)
  Q_PROPERTY(QString photoUrl READ photoUrl NOTIFY changed)
  Q_PROPERTY(pylo::PeopleRowsModel* friends READ friends CONSTANT)
  Q_PROPERTY(pylo::PeopleRowsModel* incoming READ incoming CONSTANT)
  Q_PROPERTY(pylo::PeopleRowsModel* outgoing READ outgoing CONSTANT)
  Q_PROPERTY(int friendCount READ friendCount NOTIFY changed)
  Q_PROPERTY(int requestCount READ requestCount NOTIFY changed)

 public:
  struct Ports {
    ProfileController* profiles = nullptr;
    FriendsController* friends = nullptr;
    BlocksController* blocks = nullptr;
    PresenceController* presence = nullptr;
    AuthController* auth = nullptr;
    // The settings' sign-in, with its error dialog.
    std::function<void()> signIn;
  };

  explicit SocialScreenState(Ports ports, QObject* parent = nullptr);
  ~SocialScreenState() override;

  bool cloudMissing() const;
  bool signedIn() const;
  bool signingIn() const;
  bool needsSetup() const;
  bool hasProfile() const;
  QString displayName() const;
  QString handleLine() const;
  QString statusLine() const;
  QString initial() const;
  QString photoUrl() const;
  PeopleRowsModel* friends() { return &friends_; }
  PeopleRowsModel* incoming() { return &incoming_; }
  PeopleRowsModel* outgoing() { return &outgoing_; }
  int friendCount() const { return friends_.rowCount(); }
  int requestCount() const { return incoming_.rowCount() + outgoing_.rowCount(); }

  Q_INVOKABLE void signIn();
  // The setup dialog while there is no profile, else the edit sheet.
  Q_INVOKABLE void openProfile();
  Q_INVOKABLE void addFriend(const QString& handle = QString());
  Q_INVOKABLE void accept(const QString& pairId);
  // Declines, takes back or (once confirmed) removes.
  Q_INVOKABLE void remove(const QString& pairId);
  Q_INVOKABLE void block(const QString& uid);
  Q_INVOKABLE void openBlocked();
  // The question before a friend is removed.
  Q_INVOKABLE QString unfriendTitle(const QString& name) const;

 signals:
  void changed();
  void setupAsked(pylo::ProfileSheetState* sheet);
  void editAsked(pylo::ProfileSheetState* sheet);
  void addFriendAsked(pylo::AddFriendState* sheet);
  void blockedAsked(pylo::BlockedUsersState* sheet);
  // The short message of a failed action, for the error dialog.
  void failed(const QString& message);

 private:
  void refresh();
  void reportFailure(QCoro::Task<std::optional<QString>> action);
  QCoro::Task<> reported(QCoro::Task<std::optional<QString>> action);

  Ports ports_;
  PeopleRowsModel friends_;
  PeopleRowsModel incoming_;
  PeopleRowsModel outgoing_;
  QPointer<QObject> sheet_;
  // Moves the friends' progress on while someone plays.
  QTimer ticker_;
};

}  // namespace pylo
