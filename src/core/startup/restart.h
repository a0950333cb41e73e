#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/expected.h"

namespace pylo {

class Preferences;

// Ends the process with exit code 0 so that the user starts it again and a restored state
// takes effect. Pending preference writes are flushed on the way out.
void closeAppForRestart();

// Once per process: from now on only restore writes reach the disk, so that nothing the
// running program writes overwrites the restored values before the restart. Writes made
// meanwhile answer `held`, never `saved`.
void holdPreferenceWrites(Preferences& preferences);

// Runs a restore whose preference writes pass the hold and answers whether it worked. A
// restore that fails (false or an exception) releases the hold: the program goes on and
// its writes are saved again.
QCoro::Task<bool> asRestoreWrite(Preferences& preferences, std::function<QCoro::Task<bool>()> restore);

// The product's two web hosts.
inline const QStringList kPyloSiteHosts{QStringLiteral("pylo.org"), QStringLiteral("pylo-cloud.web.app")};

// An "https" address on one of the product's hosts (letter case ignored).
bool isPyloSiteLink(const QUrl& address, const QStringList& hosts = kPyloSiteHosts);

struct CommunityLink {
  QString id;
  QString name;
  QString address;
};

// The community links that have an address, in candidate order; none in this build.
QList<CommunityLink> communityLinks();
bool communityAvailable();

// Browser-page facilities; outside a browser there is no page.
Expected<void, QString> reloadPage();
std::function<void()> watchInstalled(std::function<void()> installed);
// `page` without one query parameter; none when it has no such parameter.
std::optional<QUrl> addressWithout(const QUrl& page, const QString& parameter);
// The current page's address without the parameter; outside a browser always none.
std::optional<QUrl> pageAddressWithout(const QString& parameter);
void dropAddressParameter(const QString& parameter);

}  // namespace pylo
