#include "support/update_signer.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>

namespace pylo::test {
namespace {

bool runOpenssl(const QStringList& arguments, QByteArray* out = nullptr) {
  QProcess openssl;
  openssl.start(QStringLiteral("openssl"), arguments);
  if (!openssl.waitForFinished(30000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0)
    return false;
  if (out) *out = openssl.readAllStandardOutput();
  return true;
}

QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

UpdateSigner::UpdateSigner() {
  const QString key = folder_.filePath(QStringLiteral("key.pem"));
  const QString der = folder_.filePath(QStringLiteral("public.der"));
  if (!runOpenssl({QStringLiteral("genpkey"), QStringLiteral("-algorithm"), QStringLiteral("ed25519"),
                   QStringLiteral("-out"), key}))
    return;
  if (!runOpenssl({QStringLiteral("pkey"), QStringLiteral("-in"), key, QStringLiteral("-pubout"),
                   QStringLiteral("-outform"), QStringLiteral("DER"), QStringLiteral("-out"), der}))
    return;
  // The DER form ends in the 32 raw bytes of the key.
  const QByteArray encoded = readAll(der);
  if (encoded.size() < 32) return;
  publicKey_ = QString::fromLatin1(encoded.right(32).toBase64());
}

QString UpdateSigner::sign(const QString& message) const {
  const QString in = folder_.filePath(QStringLiteral("message.txt"));
  const QString out = folder_.filePath(QStringLiteral("signature.bin"));
  QFile file(in);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
  file.write(message.toUtf8());
  file.close();
  if (!runOpenssl({QStringLiteral("pkeyutl"), QStringLiteral("-sign"), QStringLiteral("-rawin"), QStringLiteral("-inkey"),
                   folder_.filePath(QStringLiteral("key.pem")), QStringLiteral("-in"), in, QStringLiteral("-out"), out}))
    return {};
  return QString::fromLatin1(readAll(out).toBase64());
}

QString sha256Hex(const QByteArray& bytes) {
  return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

}  // namespace pylo::test
