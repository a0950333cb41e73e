#include "core/config/services_file.h"

#include <QDir>
#include <QFile>

#include <boost/json/parse.hpp>

namespace pylo {

namespace {

struct Override {
  const char* variable;
  const char* service;
  QString ServiceEntry::*text = nullptr;  // none: the variable is the address
};

// Each variable over one field of one entry.
constexpr Override kOverrides[] = {
    {"PYLO_MUSICBRAINZ", service::musicBrainz},
    {"PYLO_LYRICS_SERVICE", service::lyrics},
    {"PYLO_CATALOGUE_API", service::catalogue},
    {"PYLO_RADIO_DIRECTORY", service::radioDirectory},
    {"PYLO_PODCAST_DIRECTORY", service::podcastSearch},
    {"PYLO_PODCAST_INDEX", service::podcastIndex},
    {"PYLO_PODCAST_INDEX_KEY", service::podcastIndex, &ServiceEntry::key},
    {"PYLO_PODCAST_INDEX_SECRET", service::podcastIndex, &ServiceEntry::secret},
    {"PYLO_ACOUSTID", service::acoustId},
    {"PYLO_ACOUSTID_KEY", service::acoustId, &ServiceEntry::key},
    {"PYLO_LISTENBRAINZ", service::listenBrainz},
    {"PYLO_LISTENBRAINZ_SITE", service::listenBrainzSite},
    {"PYLO_LASTFM", service::lastFm},
    {"PYLO_LASTFM_SITE", service::lastFmSite},
    {"PYLO_LASTFM_KEY", service::lastFm, &ServiceEntry::key},
    {"PYLO_LASTFM_SECRET", service::lastFm, &ServiceEntry::secret},
    {"PYLO_DISCORD_APP_ID", service::discord, &ServiceEntry::key},
};

QString problem(const QString& what, const QString& shape) {
  return QStringLiteral("Pylo: services file ") + what + QStringLiteral(" set aside (") + shape + QLatin1Char(')');
}

QString textOf(const boost::json::value& value) {
  const boost::json::string& text = value.get_string();
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

ServiceEntry entryOf(const QString& name, const boost::json::object& object, QStringList& problems) {
  ServiceEntry entry;
  const auto readText = [&](const char* field, QString& into) {
    const boost::json::value* value = object.if_contains(field);
    if (!value) return false;
    if (!value->is_string()) {
      problems << problem(name + QLatin1Char('.') + QLatin1String(field), QStringLiteral("not a text"));
      return false;
    }
    into = textOf(*value);
    return true;
  };
  QString base;
  if (readText("base", base)) {
    const QUrl url(base);
    if (usableServiceBase(url)) entry.base = url;
    else problems << problem(name + QStringLiteral(".base"), QStringLiteral("not an http or https address"));
  }
  readText("key", entry.key);
  readText("secret", entry.secret);
  return entry;
}

}  // namespace

bool usableServiceBase(const QUrl& url) {
  return url.isValid() && !url.host().isEmpty() && (url.scheme() == u"https" || url.scheme() == u"http");
}

QString servicesFilePath(const QProcessEnvironment& environment) {
  QString config = environment.value(QStringLiteral("XDG_CONFIG_HOME"));
  if (config.isEmpty()) config = environment.value(QStringLiteral("HOME")) + QStringLiteral("/.config");
  return QDir(config).filePath(QStringLiteral("pylo/services.json"));
}

ServicesFile parseServicesFile(const QByteArray& bytes) {
  ServicesFile file;
  boost::system::error_code error;
  boost::json::value root = boost::json::parse(std::string_view(bytes.constData(), size_t(bytes.size())), error);
  if (error) {
    file.problems << problem(QStringLiteral("unreadable,"), QString::fromStdString(error.message()));
    return file;
  }
  if (!root.is_object()) {
    file.problems << problem(QStringLiteral("unreadable,"), QStringLiteral("not an object"));
    return file;
  }
  file.document = std::move(root.get_object());
  const boost::json::value* services = file.document.if_contains("services");
  if (!services) return file;
  if (!services->is_object()) {
    file.problems << problem(QStringLiteral("services"), QStringLiteral("not an object"));
    return file;
  }
  for (const auto& member : services->get_object()) {
    const QString name = QString::fromUtf8(member.key().data(), qsizetype(member.key().size()));
    if (!member.value().is_object()) {
      file.problems << problem(name, QStringLiteral("not an object"));
      continue;
    }
    file.services.insert(name, entryOf(name, member.value().get_object(), file.problems));
  }
  return file;
}

ServicesFile readServicesFile(const QString& path) {
  QFile source(path);
  if (!source.exists()) return {};
  if (!source.open(QIODevice::ReadOnly)) {
    ServicesFile file;
    file.problems << problem(QStringLiteral("unreadable,"), source.errorString());
    return file;
  }
  return parseServicesFile(source.readAll());
}

ServicesFile withEnvironment(ServicesFile file, const QProcessEnvironment& environment) {
  for (const Override& over : kOverrides) {
    const QString value = environment.value(QString::fromLatin1(over.variable));
    if (value.isEmpty()) continue;
    ServiceEntry& entry = file.services[QString::fromLatin1(over.service)];
    if (over.text) {
      entry.*over.text = value;
    } else if (const QUrl url(value); usableServiceBase(url)) {
      entry.base = url;
    }
  }
  return file;
}

ServicesFile loadServices(const QProcessEnvironment& environment) {
  return withEnvironment(readServicesFile(servicesFilePath(environment)), environment);
}

ServicesFile environmentServices() { return withEnvironment({}, QProcessEnvironment::systemEnvironment()); }

}  // namespace pylo
