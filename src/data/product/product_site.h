#pragma once

#include <QString>
#include <QUrl>

namespace pylo {

// The product site's base address as the build was configured ("https://pylo.org"); the legal
// documents' web copies and the feedback page stand under it.
QUrl productSite();
// The product site's page at `path` ("/feedback").
QUrl productPage(const QString& path);
// The maker's contact address, from the build's configuration.
QString makerContact();

}  // namespace pylo
