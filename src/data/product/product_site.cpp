#include "data/product/product_site.h"

#include "data/update/build_facts.h"

namespace pylo {

QUrl productSite() { return QUrl(QStringLiteral(PYLO_BUILD_UPDATE_SITE)); }

QUrl productPage(const QString& path) {
  QString base = productSite().toString(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
  while (base.endsWith(u'/')) base.chop(1);
  return QUrl(base + path);
}

QString makerContact() { return QStringLiteral(PYLO_BUILD_CONTACT_EMAIL); }

}  // namespace pylo
