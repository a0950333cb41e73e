#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QUrl>

namespace pylo {

// Where updates come from: the product site with "/latest.json" and the download page, the
// release store's Linux folder every AppImage address must lie in, and the publisher's public
// key. The build's configuration gives all three; the environment may point the two addresses
// elsewhere (a test's fake site), never the key.
struct UpdateSite {
  QUrl site;
  QString linuxFolder;
  QString publicKey;

  // An http or https address; a build or a run configured without one never checks.
  bool known() const;
  QUrl manifest() const;
  // The site's start page, where a user downloads by hand.
  QUrl startPage() const;

  static UpdateSite built();
  // "PYLO_UPDATE_SITE" and "PYLO_UPDATE_LINUX_FOLDER" over the build's values ("off" for no site).
  static UpdateSite fromEnvironment(const QProcessEnvironment& environment);
};

}  // namespace pylo
