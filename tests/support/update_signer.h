#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace pylo::test {

// A publisher's key pair made with the openssl command for this test alone: signs messages
// with `openssl pkeyutl`; the public half as the program holds it (44 characters of base64).
class UpdateSigner {
 public:
  UpdateSigner();

  bool ready() const { return !publicKey_.isEmpty(); }
  const QString& publicKey() const { return publicKey_; }
  // The message's Ed25519 signature in base64 (88 characters); empty when openssl failed.
  QString sign(const QString& message) const;

 private:
  QTemporaryDir folder_;
  QString publicKey_;
};

// The lower-case hexadecimal SHA-256 of bytes.
QString sha256Hex(const QByteArray& bytes);

}  // namespace pylo::test
