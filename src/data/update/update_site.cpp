#include "data/update/update_site.h"

#include "data/update/build_facts.h"
#include "data/update/update_signature.h"

namespace pylo {
namespace {

QUrl withPath(QUrl base, const QString& path) {
  QString prefix = base.path();
  while (prefix.endsWith(u'/')) prefix.chop(1);
  base.setPath(prefix + path);
  return base;
}

}  // namespace

bool UpdateSite::known() const {
  return site.isValid() && (site.scheme() == QLatin1String("https") || site.scheme() == QLatin1String("http")) &&
         !site.host().isEmpty();
}

QUrl UpdateSite::manifest() const { return withPath(site, QStringLiteral("/latest.json")); }

QUrl UpdateSite::startPage() const { return withPath(site, QStringLiteral("/")); }

UpdateSite UpdateSite::built() {
  return {QUrl(QStringLiteral(PYLO_BUILD_UPDATE_SITE)), QStringLiteral(PYLO_BUILD_UPDATE_LINUX_FOLDER),
          builtUpdatePublicKey()};
}

UpdateSite UpdateSite::fromEnvironment(const QProcessEnvironment& environment) {
  UpdateSite site = built();
  if (const QString address = environment.value(QStringLiteral("PYLO_UPDATE_SITE")); !address.isEmpty())
    site.site = QUrl(address);
  if (const QString folder = environment.value(QStringLiteral("PYLO_UPDATE_LINUX_FOLDER")); !folder.isEmpty())
    site.linuxFolder = folder;
  return site;
}

}  // namespace pylo
