#include "data/podcasts/feed_body.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include "data/podcasts/single_byte.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> declaredEncoding(const QByteArray& bytes) {
  static const QRegularExpression declaration(u"encoding=[\"']([^\"']+)[\"']"_s,
                                              QRegularExpression::CaseInsensitiveOption);
  const QString head = QString::fromLatin1(bytes.left(200));
  const QRegularExpressionMatch match = declaration.match(head);
  if (!match.hasMatch()) return std::nullopt;
  return match.captured(1).trimmed().toLower();
}

std::optional<QString> strictUtf8(const QByteArray& bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = decoder.decode(bytes);
  if (decoder.hasError()) return std::nullopt;
  return text;
}

}  // namespace

std::optional<QString> charsetOf(const QString& contentType) {
  static const QRegularExpression charset(u"charset\\s*=\\s*[\"']?([^\"';\\s]+)"_s,
                                          QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch match = charset.match(contentType);
  if (!match.hasMatch()) return std::nullopt;
  return match.captured(1).toLower();
}

QString decodeBody(const QByteArray& bytes, const std::optional<QString>& contentType) {
  const std::optional<QString> declared = declaredEncoding(bytes);
  const bool byteOrderMark = bytes.size() > 2 && bytes.startsWith("\xEF\xBB\xBF");
  std::optional<QString> chosen = declared;
  if (!chosen && !byteOrderMark && contentType) chosen = charsetOf(*contentType);
  if (chosen && !chosen->startsWith(u"utf"_s)) {
    if (!declared) {
      if (std::optional<QString> text = strictUtf8(bytes)) return *text;
    }
    if (const SingleByteTable* table = singleByteTable(*chosen)) return decodeSingleByte(bytes, *table);
    return QString::fromLatin1(bytes);
  }
  return QString::fromUtf8(bytes);
}

}  // namespace pylo
