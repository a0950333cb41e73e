#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace pylo {

// How a typed server address is read: a web-client path to cut, and the ports that mean https.
struct ServerAddressRules {
  std::function<QString(const QString& path)> trimPath;
  QSet<int> httpsPorts{443};
};

// The base addresses a sign-in tries, in order, for an address typed the way people write it:
// with or without a scheme, a port, a trailing slash. Without a scheme a home-network host is
// tried over https and http (http first when its port is not an https port), any other host
// over https only. Empty when the text is no server address.
QStringList serverAddressCandidates(const QString& typed, const ServerAddressRules& rules = {});

// Whether a host name or IP literal is on a private, local or loopback network.
bool isHomeNetworkHost(const QString& host);

// The 4 or 16 bytes of an IPv4 or IPv6 literal (brackets and a zone suffix allowed).
std::optional<QByteArray> parseIpLiteral(const QString& text);

}  // namespace pylo
