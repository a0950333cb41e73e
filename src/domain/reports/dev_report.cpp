#include "domain/reports/dev_report.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

namespace pylo {

using namespace Qt::StringLiterals;

QString nameOf(DevTopic topic) { return topic == DevTopic::idea ? u"idea"_s : u"bug"_s; }

QString nameOf(FilePlan plan) {
  switch (plan) {
    case FilePlan::none: return u"none"_s;
    case FilePlan::cloud: return u"cloud"_s;
    case FilePlan::attach: return u"attach"_s;
    case FilePlan::tooBig: return u"tooBig"_s;
    case FilePlan::unreadable: return u"unreadable"_s;
    case FilePlan::declinedOnMobile: return u"declinedOnMobile"_s;
  }
  return u"none"_s;
}

QString DevReportSong::formatOf(const QString& path) {
  QString name = path.mid(std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')) + 1);
  const qsizetype query = name.indexOf(u'?');
  if (query >= 0) name.truncate(query);
  const qsizetype dot = name.lastIndexOf(u'.');
  if (dot < 0) return {};
  const QString extension = name.mid(dot + 1);
  if (extension.isEmpty() || extension.size() > 5) return {};
  return extension.toUpper();
}

QString DevReportSong::cloudIdOf(const QString& sourceId, const QString& reference) {
  QString shown = reference;
  const QUrl url(reference);
  if (url.isValid() && !url.scheme().isEmpty() && !url.host().isEmpty())
    shown = url.scheme() + u"://"_s + url.host() + url.path();
  return cutText(sourceId + u':' + shown, 200);
}

QString DevReport::detail() const { return scrubDetail(message); }

namespace {

struct Scrub {
  QRegularExpression pattern;
  QString replacement;
};

const QList<Scrub>& scrubs() {
  static const QList<Scrub> steps{
      {QRegularExpression(uR"('(?:/|~/|[A-Za-z]:[\\/]|\\\\)[^']*')"_s), u"'<path>'"_s},
      {QRegularExpression(uR"("(?:/|~/|[A-Za-z]:[\\/]|\\\\)[^"]*")"_s), u"\"<path>\""_s},
      {QRegularExpression(uR"(,? uri=\S+)"_s), QString()},
      {QRegularExpression(uR"(\b([a-z][a-z0-9+.-]*://[^\s?'"]+)\?[^\s'"]*)"_s), u"\\1?\u2026"_s},
      // What the steps above leave: a user and password in an address, bare paths, tokens
      // and e-mail addresses.
      {QRegularExpression(uR"(\b([A-Za-z][A-Za-z0-9+.-]*://)[^\s/?#@'"]*@)"_s), u"\\1"_s},
      {QRegularExpression(uR"((?<![\w:/\\.<])(?:~?/|[A-Za-z]:[\\/]|\\\\)[^\s'"]+)"_s), u"<path>"_s},
      {QRegularExpression(uR"(\beyJ[\w-]+\.[\w-]+\.[\w-]*)"_s), u"<token>"_s},
      {QRegularExpression(uR"(\b(bearer\s+)[^\s'",;)]+)"_s, QRegularExpression::CaseInsensitiveOption),
       u"\\1<secret>"_s},
      {QRegularExpression(uR"(\b((?:access_|refresh_|id_)?token|api[_-]?key|secret|password|passwd)(\s*[=:]\s*)[^\s&'",;)]+)"_s,
                          QRegularExpression::CaseInsensitiveOption),
       u"\\1\\2<secret>"_s},
      {QRegularExpression(uR"([\w.+-]+@[\w-]+(?:\.[\w-]+)+)"_s), u"<email>"_s},
  };
  return steps;
}

}  // namespace

QString scrubDetail(const QString& text) {
  QString scrubbed = text;
  for (const Scrub& step : scrubs()) scrubbed.replace(step.pattern, step.replacement);
  return scrubbed;
}

QString cutText(const QString& text, int limit) {
  if (text.size() <= limit) return text;
  int end = limit;
  if (end > 0 && text.at(end - 1).isHighSurrogate()) --end;
  return text.left(end);
}

FilePlan filePlanBeforeAsking(const std::optional<DevReportSong>& song) {
  if (!song) return FilePlan::none;
  if (!song->path) return FilePlan::cloud;
  if (!song->size || *song->size <= 0) return FilePlan::unreadable;
  return *song->size <= kReportSongLimit ? FilePlan::attach : FilePlan::tooBig;
}

QString reportSongExtension(const QString& format) {
  QString extension;
  for (const QChar c : format.toLower())
    if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')) extension.append(c);
  return extension.isEmpty() ? u"bin"_s : extension;
}

QString reportSongContentType(const QString& format) {
  const QString f = format.toLower();
  if (f == u"mp3") return u"audio/mpeg"_s;
  if (f == u"m4a" || f == u"mp4" || f == u"alac") return u"audio/mp4"_s;
  if (f == u"aac") return u"audio/aac"_s;
  if (f == u"flac") return u"audio/flac"_s;
  if (f == u"wav") return u"audio/wav"_s;
  if (f == u"ogg" || f == u"oga") return u"audio/ogg"_s;
  if (f == u"opus") return u"audio/opus"_s;
  if (f == u"wma") return u"audio/x-ms-wma"_s;
  if (f == u"aiff" || f == u"aif") return u"audio/aiff"_s;
  return u"application/octet-stream"_s;
}

QString reportText(const DevReport& report, const DevReportEnv& env) {
  QStringList lines{u"Topic: "_s + nameOf(report.topic), u"Area: "_s + report.area};
  if (!report.tried.isEmpty()) lines << u"Tried: "_s + report.tried;
  const QString note = report.note.trimmed();
  if (!note.isEmpty()) lines << u"Note: "_s + note;
  if (!report.code.isEmpty()) lines << u"Code: "_s + report.code;
  const QString detail = report.detail();
  if (!detail.isEmpty()) lines << u"Detail: "_s + detail;
  lines << u"App: "_s + env.version;
  lines << (u"Device: "_s + (env.platform + u' ' + env.os).trimmed());
  if (const auto& song = report.song) {
    lines << u"Song: %1 / %2 / %3"_s.arg(song->title, song->artist, song->album);
    lines << u"File: %1 %2 bytes"_s.arg(song->format, song->size ? QString::number(*song->size) : u"?"_s);
    if (song->cloudId) lines << u"Cloud id: "_s + *song->cloudId;
  }
  return lines.join(u'\n');
}

}  // namespace pylo
