#include "data/update/update_signature.h"

#include <QByteArray>
#include <memory>

#include <openssl/evp.h>

#include "data/update/build_facts.h"

namespace pylo {
namespace {

constexpr int kKeyBytes = 32;
constexpr int kSignatureBytes = 64;
constexpr int kLongestName = 40;

bool isVersionName(const QString& name) {
  if (name.isEmpty() || name.size() > kLongestName) return false;
  for (const QChar c : name) {
    const char16_t u = c.unicode();
    const bool allowed = (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '.' ||
                         u == '+' || u == '-';
    if (!allowed) return false;
  }
  return true;
}

// Strict standard base64: anything else gives none.
std::optional<QByteArray> fromBase64(const QString& text) {
  const QByteArray::FromBase64Result decoded =
      QByteArray::fromBase64Encoding(text.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded) return std::nullopt;
  return *decoded;
}

struct KeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct ContextFree {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

}  // namespace

bool verifyEd25519(const QByteArray& key, const QByteArray& signature, const QByteArray& message) {
  if (key.size() != kKeyBytes || signature.size() != kSignatureBytes) return false;
  const std::unique_ptr<EVP_PKEY, KeyFree> publicKey(EVP_PKEY_new_raw_public_key(
      EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(key.constData()), size_t(key.size())));
  if (!publicKey) return false;
  const std::unique_ptr<EVP_MD_CTX, ContextFree> context(EVP_MD_CTX_new());
  if (!context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, publicKey.get()) != 1) return false;
  return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                          size_t(signature.size()), reinterpret_cast<const unsigned char*>(message.constData()),
                          size_t(message.size())) == 1;
}

QString builtUpdatePublicKey() { return QStringLiteral(PYLO_BUILD_UPDATE_PUBLIC_KEY); }

bool isSha256Text(const QString& text) {
  if (text.size() != 64) return false;
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f'))) return false;
  }
  return true;
}

std::optional<QString> windowsUpdateMessage(qint64 code, const QString& name, const QString& sha256) {
  if (code <= 0 || !isVersionName(name) || !isSha256Text(sha256)) return std::nullopt;
  return QStringLiteral("pylo-update/1|windows|") + QString::number(code) + u'|' + name + u'|' + sha256;
}

std::optional<QString> linuxUpdateMessage(qint64 code, const QString& name, const QString& address,
                                          const QString& sha256) {
  if (code <= 0 || !isVersionName(name) || !isSha256Text(sha256)) return std::nullopt;
  if (address.isEmpty() || address.contains(u'|')) return std::nullopt;
  return QStringLiteral("pylo-update/1|linux|") + QString::number(code) + u'|' + name + u'|' + address + u'|' + sha256;
}

bool verifyUpdateSignature(const std::optional<QString>& message, const QString& signature, const QString& publicKey) {
  if (!message) return false;
  const std::optional<QByteArray> key = fromBase64(publicKey);
  const std::optional<QByteArray> signed_ = fromBase64(signature);
  if (!key || !signed_ || key->size() != kKeyBytes || signed_->size() != kSignatureBytes) return false;
  return verifyEd25519(*key, *signed_, message->toUtf8());
}

}  // namespace pylo
