#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace pylo {

// The publisher's Ed25519 public key this build was configured with (44 characters of
// base64); empty in a build configured without one, which then trusts no signature.
QString builtUpdatePublicKey();

// The exact text the publisher signs for a Windows package: "pylo-update/1|windows|" code "|"
// name "|" sha256. None when the code is not positive, the name is not 1 to 40 characters of
// 0-9, A-Z, a-z, ".", "+" and "-", or the hash is not 64 lower-case hexadecimal digits.
std::optional<QString> windowsUpdateMessage(qint64 code, const QString& name, const QString& sha256);

// The same for the Linux AppImage: "pylo-update/1|linux|" code "|" name "|" address "|" sha256;
// also none for an empty address or one that holds "|".
std::optional<QString> linuxUpdateMessage(qint64 code, const QString& name, const QString& address,
                                          const QString& sha256);

// True only when there is a message and the base64 signature is a valid Ed25519 signature
// of its UTF-8 bytes under the base64 public key (32 bytes; the signature 64).
bool verifyUpdateSignature(const std::optional<QString>& message, const QString& signature,
                           const QString& publicKey = builtUpdatePublicKey());

// Pure Ed25519 (no pre-hash) over raw bytes: a 32-byte key and a 64-byte signature.
bool verifyEd25519(const QByteArray& publicKey, const QByteArray& signature, const QByteArray& message);

// Exactly 64 characters of 0-9 and a-f.
bool isSha256Text(const QString& text);

}  // namespace pylo
