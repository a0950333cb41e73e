#include "core/text/character_references.h"

#include <QHash>
#include <optional>

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

const QHash<QString, char32_t>& namedReferences() {
  static const QHash<QString, char32_t> table{
      {u"amp"_s, U'&'},       {u"lt"_s, U'<'},        {u"gt"_s, U'>'},         {u"quot"_s, U'"'},
      {u"apos"_s, U'\''},     {u"nbsp"_s, U' '},      {u"ndash"_s, 0x2013},    {u"mdash"_s, 0x2014},
      {u"hellip"_s, 0x2026},  {u"lsquo"_s, 0x2018},   {u"rsquo"_s, 0x2019},    {u"ldquo"_s, 0x201C},
      {u"rdquo"_s, 0x201D},   {u"bull"_s, 0x2022},    {u"middot"_s, 0x00B7},   {u"copy"_s, 0x00A9},
      {u"reg"_s, 0x00AE},     {u"trade"_s, 0x2122},   {u"deg"_s, 0x00B0},      {u"eacute"_s, 0x00E9},
      {u"egrave"_s, 0x00E8},  {u"agrave"_s, 0x00E0},  {u"uuml"_s, 0x00FC},     {u"ouml"_s, 0x00F6},
      {u"auml"_s, 0x00E4},    {u"szlig"_s, 0x00DF},   {u"ntilde"_s, 0x00F1},   {u"laquo"_s, 0x00AB},
      {u"raquo"_s, 0x00BB},
  };
  return table;
}

std::optional<char32_t> numericReference(QStringView body) {
  const bool hex = body.size() >= 2 && (body[1] == u'x' || body[1] == u'X');
  const QStringView digits = body.mid(hex ? 2 : 1);
  if (digits.isEmpty()) return std::nullopt;
  for (QChar c : digits) {
    const bool ok = hex ? (c.isDigit() && c.unicode() < 0x80) || (c.toLower() >= u'a' && c.toLower() <= u'f')
                        : c >= u'0' && c <= u'9';
    if (!ok) return std::nullopt;
  }
  bool ok = false;
  const uint code = digits.toUInt(&ok, hex ? 16 : 10);
  if (!ok || code < 0x20 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
  return char32_t(code);
}

std::optional<char32_t> resolve(QStringView body) {
  if (body.isEmpty()) return std::nullopt;
  if (body.front() == u'#') return numericReference(body);
  const QHash<QString, char32_t>& table = namedReferences();
  if (auto it = table.find(body.toString()); it != table.end()) return *it;
  if (auto it = table.find(body.toString().toLower()); it != table.end()) return *it;
  return std::nullopt;
}

}  // namespace

QString decodeEntities(const QString& text) {
  if (!text.contains(u'&')) return text;
  QString out;
  out.reserve(text.size());
  qsizetype i = 0;
  while (i < text.size()) {
    const qsizetype amp = text.indexOf(u'&', i);
    if (amp < 0) {
      out += QStringView(text).mid(i);
      break;
    }
    out += QStringView(text).mid(i, amp - i);
    // Only the next 12 characters are looked at, so a text full of "&" stays linear.
    const qsizetype found = QStringView(text).mid(amp + 1, 12).indexOf(u';');
    const std::optional<char32_t> value =
        found < 0 ? std::nullopt : resolve(QStringView(text).mid(amp + 1, found));
    if (!value) {
      out += u'&';
      i = amp + 1;
      continue;
    }
    out += QString::fromUcs4(&*value, 1);
    i = amp + 1 + found + 1;
  }
  return out;
}

}  // namespace pylo
