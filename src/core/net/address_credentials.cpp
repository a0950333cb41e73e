#include "core/net/address_credentials.h"

#include <QSet>
#include <QUrl>
#include <QUrlQuery>

namespace pylo {
namespace {

bool carriesCredential(const QString& name) {
  static const QSet<QString> names = {
      QStringLiteral("u"),           QStringLiteral("p"),          QStringLiteral("t"),
      QStringLiteral("s"),           QStringLiteral("user"),       QStringLiteral("username"),
      QStringLiteral("password"),    QStringLiteral("pass"),       QStringLiteral("token"),
      QStringLiteral("access_token"), QStringLiteral("api_key"),   QStringLiteral("apikey"),
      QStringLiteral("key"),         QStringLiteral("auth"),       QStringLiteral("salt"),
      QStringLiteral("sig"),         QStringLiteral("signature"),  QStringLiteral("x-emby-token"),
      QStringLiteral("x-plex-token"), QStringLiteral("x-mediabrowser-token"),
  };
  return names.contains(name.toLower());
}

}  // namespace

QString withoutCredentials(const QString& address) {
  if (!address.startsWith(QStringLiteral("http://"), Qt::CaseInsensitive) &&
      !address.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive)) {
    return address;
  }
  QUrl url(address);
  if (!url.isValid()) return address;
  const bool hasUser = !url.userInfo().isEmpty();
  QUrlQuery query(url);
  bool dropped = false;
  for (const auto& item : query.queryItems()) {
    if (carriesCredential(item.first)) {
      query.removeAllQueryItems(item.first);
      dropped = true;
    }
  }
  if (!hasUser && !dropped) return address;
  url.setUserInfo(QString());
  if (dropped) url.setQuery(query.isEmpty() ? QString() : query.query(QUrl::FullyEncoded));
  return url.toString(QUrl::FullyEncoded);
}

}  // namespace pylo
