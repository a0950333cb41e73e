#include "data/servers/server_address.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QUrl>

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

const QString kBareScheme = u"pylo-bare"_s;

QString candidate(const QString& scheme, const QUrl& parsed, const QString& path) {
  QUrl out;
  out.setScheme(scheme);
  out.setHost(parsed.host());
  const int port = parsed.port();
  const int defaultPort = scheme == u"https"_s ? 443 : 80;
  if (port >= 0 && port != defaultPort) out.setPort(port);
  out.setPath(path);
  return out.toString(QUrl::FullyEncoded);
}

bool ipv4Home(const QByteArray& b) {
  const auto a = quint8(b[0]);
  const auto c = quint8(b[1]);
  return a == 10 || a == 127 || (a == 172 && c >= 16 && c <= 31) || (a == 192 && c == 168) ||
         (a == 169 && c == 254) || (a == 100 && c >= 64 && c <= 127);
}

bool ipv6Home(const QByteArray& b) {
  bool loopback = quint8(b[15]) == 1;
  for (int i = 0; i < 15 && loopback; ++i) loopback = b[i] == 0;
  const auto first = quint8(b[0]);
  const auto second = quint8(b[1]);
  return loopback || (first == 0xFE && (second & 0xC0) == 0x80) || (first & 0xFE) == 0xFC;
}

}  // namespace

std::optional<QByteArray> parseIpLiteral(const QString& given) {
  QString text = given;
  if (text.startsWith(u'[') && text.endsWith(u']')) text = text.mid(1, text.size() - 2);
  if (text.isEmpty()) return std::nullopt;
  if (text.contains(u':')) {
    const qsizetype zone = text.indexOf(u'%');
    if (zone == 0) return std::nullopt;
    if (zone > 0) text = text.left(zone);
    QHostAddress address;
    if (!address.setAddress(text) || address.protocol() != QAbstractSocket::IPv6Protocol) return std::nullopt;
    const Q_IPV6ADDR raw = address.toIPv6Address();
    return QByteArray(reinterpret_cast<const char*>(raw.c), 16);
  }
  static const QRegularExpression dotted(u"^\\d{1,3}(\\.\\d{1,3}){3}$"_s);
  if (!dotted.match(text).hasMatch()) return std::nullopt;
  QByteArray bytes;
  for (const QString& part : text.split(u'.')) {
    const int octet = part.toInt();
    if (octet > 255) return std::nullopt;
    bytes.append(char(octet));
  }
  return bytes;
}

bool isHomeNetworkHost(const QString& given) {
  const QString host = given.toLower();
  if (const auto ip = parseIpLiteral(host)) return ip->size() == 4 ? ipv4Home(*ip) : ipv6Home(*ip);
  if (!host.contains(u'.')) return true;
  static const QStringList suffixes = {u".local"_s,    u".lan"_s,         u".home"_s,     u".internal"_s,
                                       u".localdomain"_s, u".home.arpa"_s, u".localhost"_s};
  for (const QString& suffix : suffixes) {
    if (host.endsWith(suffix)) return true;
  }
  return false;
}

QStringList serverAddressCandidates(const QString& typed, const ServerAddressRules& rules) {
  const QString text = typed.trimmed();
  if (text.isEmpty()) return {};
  const bool explicitScheme = text.contains(u"://"_s);
  const QUrl parsed(explicitScheme ? text : kBareScheme + u"://"_s + text, QUrl::StrictMode);
  if (!parsed.isValid() || parsed.host().isEmpty()) return {};
  const QString scheme = parsed.scheme().toLower();
  if (explicitScheme && scheme != u"http"_s && scheme != u"https"_s) return {};

  QString path = parsed.path();
  if (rules.trimPath) path = rules.trimPath(path);
  static const QRegularExpression trailing(u"/+$"_s);
  path.remove(trailing);

  if (explicitScheme) return {candidate(scheme, parsed, path)};
  if (!isHomeNetworkHost(parsed.host())) return {candidate(u"https"_s, parsed, path)};
  const int port = parsed.port();
  if (port >= 0 && !rules.httpsPorts.contains(port)) {
    return {candidate(u"http"_s, parsed, path), candidate(u"https"_s, parsed, path)};
  }
  return {candidate(u"https"_s, parsed, path), candidate(u"http"_s, parsed, path)};
}

}  // namespace pylo
