#pragma once

#include <QString>
#include <QUrl>
#include <chrono>

namespace pylo {

// Google's authorization server for the browser sign-in. The client secret comes only from the
// services file: it is configuration, never in the tree.
struct GoogleOptions {
  QUrl authorize = QUrl(QStringLiteral("https://accounts.google.com/o/oauth2/v2/auth"));
  QUrl token = QUrl(QStringLiteral("https://oauth2.googleapis.com/token"));
  QUrl revoke = QUrl(QStringLiteral("https://oauth2.googleapis.com/revoke"));
  QString clientId;
  QString clientSecret;

  bool configured() const { return !clientId.isEmpty(); }
};

// Sign in with Apple in the browser: Apple posts its answer to the project's relay function,
// which hands it on to the loopback listener named in the state. Apple's page, the relay and
// the services identifier come only from the services file.
struct AppleOptions {
  QUrl authorize;
  QUrl relay;
  QString servicesId;

  bool configured() const {
    return !servicesId.isEmpty() && relay.isValid() && !relay.isEmpty() && authorize.isValid() && !authorize.isEmpty();
  }
};

// The cloud project's client options, filled from the services file. Every address defaults to
// the hosted service; the local cloud and the tests point them at the emulators.
struct CloudOptions {
  QString apiKey;
  QString appId;
  QString projectId;
  QString authDomain;
  QString storageBucket;
  QString storageDownloadHost = QStringLiteral("firebasestorage.googleapis.com");
  QString functionsRegion = QStringLiteral("us-central1");

  QUrl identityToolkit = QUrl(QStringLiteral("https://identitytoolkit.googleapis.com"));
  QUrl secureToken = QUrl(QStringLiteral("https://securetoken.googleapis.com"));
  QUrl firestore = QUrl(QStringLiteral("https://firestore.googleapis.com"));
  QUrl storage = QUrl(QStringLiteral("https://firebasestorage.googleapis.com"));
  // Empty: "https://" + region + "-" + project + ".cloudfunctions.net".
  QUrl functions;

  GoogleOptions google;
  AppleOptions apple;

  // How long one call may take, its answer included.
  std::chrono::milliseconds callLimit{15000};

  // A project id, and a key unless every address is local (the emulators take none).
  bool configured() const { return !projectId.isEmpty(); }
};

}  // namespace pylo
