#include "data/podcasts/single_byte.h"

#include <QHash>

namespace pylo {

namespace {

enum Table { w1250, w1251, w1252, w1253, w1254, w1257, koi8r, koi8u, iso2, iso5, iso7, iso13, iso15 };

const QHash<QString, int>& labels() {
  static const QHash<QString, int> map = [] {
    QHash<QString, int> m;
    const auto add = [&m](int table, std::initializer_list<const char*> names) {
      for (const char* name : names) m.insert(QString::fromLatin1(name), table);
    };
    add(w1250, {"cp1250", "windows-1250", "x-cp1250"});
    add(w1251, {"cp1251", "windows-1251", "x-cp1251"});
    add(w1252, {"ansi_x3.4-1968", "ascii", "cp1252", "cp819", "csisolatin1", "ibm819", "iso-8859-1", "iso-ir-100",
                "iso8859-1", "iso88591", "iso_8859-1", "iso_8859-1:1987", "l1", "latin1", "us-ascii", "windows-1252",
                "x-cp1252"});
    add(w1253, {"cp1253", "windows-1253", "x-cp1253"});
    add(w1254, {"cp1254", "csisolatin5", "iso-8859-9", "iso-ir-148", "iso8859-9", "iso88599", "iso_8859-9",
                "iso_8859-9:1989", "l5", "latin5", "windows-1254", "x-cp1254"});
    add(w1257, {"cp1257", "windows-1257", "x-cp1257"});
    add(koi8r, {"cskoi8r", "koi", "koi8", "koi8-r", "koi8_r"});
    add(koi8u, {"koi8-ru", "koi8-u"});
    add(iso2, {"csisolatin2", "iso-8859-2", "iso-ir-101", "iso8859-2", "iso88592", "iso_8859-2", "iso_8859-2:1987", "l2",
               "latin2"});
    add(iso5, {"csisolatincyrillic", "cyrillic", "iso-8859-5", "iso-ir-144", "iso8859-5", "iso88595", "iso_8859-5",
               "iso_8859-5:1988"});
    add(iso7, {"csisolatingreek", "ecma-118", "elot_928", "greek", "greek8", "iso-8859-7", "iso-ir-126", "iso8859-7",
               "iso88597", "iso_8859-7", "iso_8859-7:1987", "sun_eu_greek"});
    add(iso13, {"iso-8859-13", "iso8859-13", "iso885913"});
    add(iso15, {"csisolatin9", "iso-8859-15", "iso8859-15", "iso885915", "iso_8859-15", "l9"});
    return m;
  }();
  return map;
}

}  // namespace

const SingleByteTable* singleByteTable(const QString& label) {
  const auto found = labels().constFind(label.trimmed().toLower());
  return found == labels().cend() ? nullptr : &detail::kSingleByteTables[*found];
}

QString decodeSingleByte(const QByteArray& bytes, const SingleByteTable& table) {
  QString text(bytes.size(), Qt::Uninitialized);
  QChar* out = text.data();
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    out[i] = byte < 0x80 ? QChar(byte) : QChar(table.units[byte - 0x80]);
  }
  return text;
}

}  // namespace pylo
