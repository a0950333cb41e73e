#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

namespace pylo {

class AccountDeletion;
class AuthController;

// The delete-account sheet: the typed word that arms the button, the run with its step and the
// songs' progress, the sentence of a run that stopped (the typed word stays for a retry), and
// the sign-out and the toast after a run that finished.
class DeleteAccountSheetState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the settings screen")
  Q_PROPERTY(QString typed READ typed WRITE setTyped NOTIFY changed)
  Q_PROPERTY(bool canDelete READ canDelete NOTIFY changed)
  Q_PROPERTY(bool running READ running NOTIFY changed)
  Q_PROPERTY(QString progress READ progress NOTIFY changed)
  Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
  // The songs step: the line under its bar, and the bar's share (-1 while the total is unknown).
  Q_PROPERTY(QString songsLine READ songsLine NOTIFY changed)
  Q_PROPERTY(double songsShare READ songsShare NOTIFY changed)
  // Who asks for the proof first: Apple for an account that signs in with it, else Google.
  Q_PROPERTY(QString proofLine READ proofLine NOTIFY changed)

 public:
  struct Ports {
    AuthController* auth = nullptr;
    // A deletion for one attempt, with its step and songs callbacks set by the sheet.
    std::function<std::unique_ptr<AccountDeletion>()> makeDeletion;
    std::function<void(const QString& message)> toast;
  };

  explicit DeleteAccountSheetState(Ports ports, QObject* parent = nullptr);
  ~DeleteAccountSheetState() override;

  // "delete" in any letter case, with or without spaces around it.
  static bool armed(const QString& typed);

  QString typed() const { return typed_; }
  void setTyped(const QString& text);
  bool canDelete() const { return armed(typed_) && !running_; }
  bool running() const { return running_; }
  QString progress() const { return progress_; }
  QString errorText() const { return errorText_; }
  QString songsLine() const;
  double songsShare() const;
  QString proofLine() const;

  Q_INVOKABLE void run();

 signals:
  void changed();
  // The run finished and the user was signed out: the sheet closes.
  void finished();

 private:
  QCoro::Task<> deleteAccount();

  Ports ports_;
  QString typed_;
  bool running_ = false;
  QString progress_;
  QString errorText_;
  std::optional<qint64> songsDone_;
  std::optional<qint64> songsTotal_;
};

}  // namespace pylo
