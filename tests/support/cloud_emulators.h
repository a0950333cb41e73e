#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>

namespace pylo::test {

// The cloud's real engines on 127.0.0.1 for one test program: the document database emulator
// (with the tree's rules) and the accounts emulator, each on a free port, each started once on
// first use and stopped when the program ends. `clear` empties both between tests.
class CloudEmulators {
 public:
  static constexpr const char* kProject = "demo-pylo";
  static constexpr const char* kFirestorePackage = "google-cloud-cli-firestore-emulator";
  static constexpr const char* kAuthPackage = "firebase-tools (npm, tools/cloud-test: scripts/install-deps)";

  // The program's pair, started; none when an engine is missing or did not come up (`problem`
  // names the package or the failure).
  static CloudEmulators* shared();
  static QString problem();

  CloudEmulators(const CloudEmulators&) = delete;
  CloudEmulators& operator=(const CloudEmulators&) = delete;
  ~CloudEmulators();

  // The document database's REST and gRPC address, and the accounts service's root (under which
  // sit "identitytoolkit.googleapis.com" and "securetoken.googleapis.com").
  QUrl firestore() const;
  QUrl auth() const;
  // The stand-ins of tests/support/cloud_standins.py: the file store under "/v0/b/…", the
  // callables under "/functions", the identity provider's sign-in page and token endpoint.
  QUrl standins() const;

  // Deletes every document, account and file, or only every document.
  bool clear();
  bool clearDocuments();
  // End an engine at once and bring it back on the same port (offline tests). A restarted
  // accounts engine has forgotten every account.
  void stopFirestore();
  bool startFirestore();
  void stopAuth();
  bool startAuth();
  bool startStandins();

 private:
  CloudEmulators() = default;
  bool waitForPort(QProcess& process, quint16 port, const QString& name);

  QTemporaryDir home_;
  std::unique_ptr<QProcess> firestore_;
  std::unique_ptr<QProcess> auth_;
  std::unique_ptr<QProcess> standins_;
  quint16 firestorePort_ = 0;
  quint16 authPort_ = 0;
  quint16 hubPort_ = 0;
  quint16 loggingPort_ = 0;
  quint16 standinsPort_ = 0;
  QString problem_;
};

}  // namespace pylo::test
