#pragma once

#include <QHash>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <boost/json/object.hpp>

namespace pylo {

// One outside service as the services file names it. An empty field leaves the client's own
// default (its public address; no key: the feature that needs one stays off).
struct ServiceEntry {
  QUrl base;
  QString key;
  QString secret;
  bool operator==(const ServiceEntry&) const = default;
};

// The services a client asks by these names in the file's "services" object.
namespace service {
inline constexpr char musicBrainz[] = "musicBrainz";
inline constexpr char lyrics[] = "lyrics";
inline constexpr char catalogue[] = "catalogue";
inline constexpr char radioDirectory[] = "radioDirectory";
inline constexpr char podcastSearch[] = "podcastSearch";
inline constexpr char podcastIndex[] = "podcastIndex";
inline constexpr char acoustId[] = "acoustId";
// The scrobbling services: their web services (Last.fm's with the program's key and secret)
// and the web pages a user is sent to.
inline constexpr char listenBrainz[] = "listenBrainz";
inline constexpr char listenBrainzSite[] = "listenBrainzSite";
inline constexpr char lastFm[] = "lastFm";
inline constexpr char lastFmSite[] = "lastFmSite";
// The chat app's presence: the program's own application id as the key.
inline constexpr char discord[] = "discord";
}  // namespace service

// What "$XDG_CONFIG_HOME/pylo/services.json" says, read once at start: every outside service's
// address and key, and the whole document, so that other readers (the cloud's options) take
// their own sections from it. Members it does not know are kept in `document`, never refused.
struct ServicesFile {
  QHash<QString, ServiceEntry> services;
  boost::json::object document;
  // One diagnostic line for each thing of the file that was set aside; never a key's value.
  QStringList problems;

  ServiceEntry entry(const char* name) const { return services.value(QString::fromLatin1(name)); }
};

// An address a client can ask: http or https with a host.
bool usableServiceBase(const QUrl& url);

// Where the file lives: "$XDG_CONFIG_HOME/pylo/services.json", "~/.config" without it.
QString servicesFilePath(const QProcessEnvironment& environment);

// The file at `path`: none there reads as empty, quietly; a damaged file, or a member of the
// wrong shape, gives the defaults for what it spoils and a line in `problems`.
ServicesFile readServicesFile(const QString& path);
ServicesFile parseServicesFile(const QByteArray& bytes);

// The environment variables that stand in for entries of the file (tests point clients at
// fakes on 127.0.0.1 with them). Read here and nowhere else.
ServicesFile withEnvironment(ServicesFile file, const QProcessEnvironment& environment);

// The services of this run: the user's file with the environment over it.
ServicesFile loadServices(const QProcessEnvironment& environment);
// Only the environment's entries: what a container gets that its maker gave no file.
ServicesFile environmentServices();

}  // namespace pylo
