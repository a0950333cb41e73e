#include "core/text/file_types.h"

namespace pylo {
namespace {

const QStringList& lyricsExtensions() {
  static const QStringList extensions = {u"lrc"_qs, u"ttml"_qs, u"txt"_qs, u"xml"_qs};
  return extensions;
}

}  // namespace

QString FileTypeGroup::nameFilter() const {
  QStringList patterns;
  for (const QString& extension : extensions) patterns.append(u"*."_qs + extension);
  return QStringLiteral("%1 (%2)").arg(label, patterns.join(u' '));
}

FileTypeGroup PyloFileTypes::backups(const QString& label) {
  return {label, {u"pylobackup"_qs}, {}, {u"org.pylo.backup"_qs}};
}

FileTypeGroup PyloFileTypes::playlists(const QString& label) {
  return {label,
          {u"pylopl"_qs, u"m3u"_qs, u"m3u8"_qs, u"csv"_qs, u"tsv"_qs, u"txt"_qs, u"json"_qs},
          {u"application/octet-stream"_qs, u"application/json"_qs, u"text/plain"_qs, u"text/csv"_qs,
           u"text/comma-separated-values"_qs, u"text/tab-separated-values"_qs, u"audio/x-mpegurl"_qs,
           u"application/vnd.apple.mpegurl"_qs},
          {u"org.pylo.playlist"_qs, u"public.m3u-playlist"_qs, u"public.comma-separated-values-text"_qs,
           u"public.tab-separated-values-text"_qs, u"public.plain-text"_qs, u"public.json"_qs}};
}

FileTypeGroup PyloFileTypes::themes(const QString& label) {
  return {label, {u"pylotheme"_qs, u"json"_qs}, {}, {u"public.json"_qs}};
}

FileTypeGroup PyloFileTypes::lyrics(const QString& label) {
  return {label, lyricsExtensions(), {}, {u"public.plain-text"_qs, u"public.xml"_qs}};
}

FileTypeGroup PyloFileTypes::opml() {
  return {u"OPML"_qs,
          {u"opml"_qs, u"xml"_qs},
          {u"text/x-opml"_qs, u"application/xml"_qs, u"text/xml"_qs, u"text/plain"_qs, u"application/octet-stream"_qs},
          {u"public.xml"_qs}};
}

FileTypeGroup PyloFileTypes::opmlSave() { return {u"OPML"_qs, {u"opml"_qs}, {}, {u"public.xml"_qs}}; }

FileTypeGroup PyloFileTypes::fonts(const QString& label) {
  return {label,
          {u"ttf"_qs, u"otf"_qs},
          {u"font/ttf"_qs, u"font/otf"_qs, u"font/sfnt"_qs},
          {u"public.truetype-ttf-font"_qs, u"public.opentype-font"_qs}};
}

FileTypeGroup PyloFileTypes::padSounds(const QString& label) {
  return {label,
          {u"wav"_qs, u"mp3"_qs, u"ogg"_qs, u"flac"_qs, u"m4a"_qs, u"aac"_qs},
          {u"audio/*"_qs},
          {u"public.audio"_qs}};
}

bool PyloFileTypes::hasExtension(QStringView path) {
  const qsizetype dot = path.lastIndexOf(u'.');
  if (dot < 0) return false;
  return lyricsExtensions().contains(path.sliced(dot + 1).toString().toLower());
}

}  // namespace pylo
