#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

#include <qcoro/qcorotask.h>

namespace pylo {

class AccountDeletion;
class AuthController;
class DeleteAccountSheetState;
class SignInSheetState;
enum class SignInProvider;
enum class SignInOutcome;
struct SettingsFacts;

// What the account rows reach: the account, and the screen's dialogs.
struct AccountRowPorts {
  AuthController* auth = nullptr;
  // A yes-or-no question; true for yes.
  std::function<QCoro::Task<bool>(QString confirmLabel, QString body, QString title)> confirm;
  // The error dialog; `retry` empty offers none.
  std::function<void(QString title, QString message, std::function<void()> retry)> showError;
  std::function<void(const QString& message)> toast;
  // A deletion for the delete-account sheet, and the data download, where they are there.
  std::function<std::unique_ptr<AccountDeletion>()> makeDeletion;
  std::function<QCoro::Task<>()> downloadData;
};

// The account section's taps: sign in (with the only provider there is, or through the chooser
// sheet), link the other provider, pick the Drive account, sign out after asking, download
// the data, open the deletion. `changed` fires when what the rows show moved.
class AccountRows : public QObject {
  Q_OBJECT

 public:
  explicit AccountRows(AccountRowPorts ports, QObject* parent = nullptr);

  void fill(SettingsFacts& facts) const;
  // False for a key that is not an account row's.
  bool activate(const QString& key);

 signals:
  void changed();
  // The delete-account sheet to show, owned by the rows.
  void deleteSheetAsked(pylo::DeleteAccountSheetState* sheet);
  // The chooser "Sign in to Pylo", owned by the rows.
  void signInSheetAsked(pylo::SignInSheetState* sheet);

 private:
  void signInFrom();
  QCoro::Task<> signInWith(SignInProvider provider);
  void sayHowSignInWent(SignInOutcome outcome, std::function<void()> retry);
  // The e-mail signs in the other way: ask to sign in so, which adds this way too.
  QCoro::Task<> offerTheOtherWay();
  QCoro::Task<> linkOrConnect(QString key);
  QCoro::Task<> signOut();
  QCoro::Task<> download();

  void openDeletion();

  AccountRowPorts ports_;
  bool gathering_ = false;
  QPointer<DeleteAccountSheetState> sheet_;
  QPointer<SignInSheetState> chooser_;
};

}  // namespace pylo
