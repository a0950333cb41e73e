#include "core/theme/theme_file.h"

#include <boost/json/array.hpp>
#include <boost/json/parse.hpp>

#include "core/json/json_writer.h"
#include "core/theme/font_file.h"
#include "core/theme/pylo_theme_codec.h"
#include "core/theme/theme_fonts.h"
#include "core/theme/theme_studio.h"

namespace pylo {

namespace {

constexpr int bitmapOnlyFlag = 0x0200;
constexpr int editableFlag = 0x0008;
constexpr int previewFlag = 0x0004;
constexpr int restrictedFlag = 0x0002;

QList<PyloFontRef> customRefsOf(const PyloTheme& theme) {
  QList<PyloFontRef> refs;
  for (const PyloFontRef& ref : ThemeStudio::fontRefsOf(theme)) {
    if (ref.source == PyloFontSource::custom) refs << ref;
  }
  return refs;
}

std::optional<QString> textOf(const boost::json::object& object, std::string_view key) {
  const auto* value = object.if_contains(key);
  if (!value || !value->is_string()) return std::nullopt;
  return fromJsonString(value->get_string());
}

// Brings the carried fonts that match their hash and may be embedded into the store.
QCoro::Task<> importCarriedFonts(boost::json::array items, ThemeFonts& fonts) {
  for (const boost::json::value& item : items) {
    if (!item.is_object()) continue;
    const boost::json::object& font = item.get_object();
    const std::optional<QString> sha256 = textOf(font, "sha256");
    const std::optional<QString> data = textOf(font, "data");
    if (!sha256 || !data) continue;
    const auto bytes = QByteArray::fromBase64Encoding(data->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes || ThemeFonts::sha256Of(*bytes) != *sha256) continue;
    if (embeddingOf(*bytes) != FontEmbedding::allowed) continue;
    const QString fallback = textOf(font, "family").value_or(QStringLiteral("Font"));
    co_await fonts.importCustom(*bytes, fallback, true);
  }
}

}  // namespace

FontEmbedding embeddingOf(const QByteArray& bytes) {
  const std::optional<FontFile> file = FontFile::read(bytes);
  if (!file) return FontEmbedding::notAFont;
  const std::optional<int> flags = file->fsType();
  if (!flags) return FontEmbedding::noOs2;
  if (*flags & bitmapOnlyFlag) return FontEmbedding::bitmapOnly;
  if (*flags == 0 || (*flags & editableFlag) || (*flags & previewFlag) || !(*flags & restrictedFlag)) {
    return FontEmbedding::allowed;
  }
  return FontEmbedding::restricted;
}

QCoro::Task<ThemeFileBuilt> buildThemeFile(PyloTheme theme, ThemeFonts& fonts, bool embed) {
  ThemeFileBuilt built;
  boost::json::array carried;
  QStringList examined;
  for (const PyloFontRef& ref : customRefsOf(theme)) {
    if (examined.contains(ref.sha256)) continue;
    examined << ref.sha256;
    const std::optional<QByteArray> bytes = co_await fonts.customBytes(ref.sha256);
    if (!bytes || bytes->size() > ThemeFonts::maxImportBytes) {
      built.leftOut << ThemeFontLeftOut{std::nullopt, ref};
      continue;
    }
    const FontEmbedding verdict = embeddingOf(*bytes);
    if (verdict != FontEmbedding::allowed) {
      built.leftOut << ThemeFontLeftOut{verdict, ref};
      continue;
    }
    built.embedded << ref;
    if (embed) {
      carried.push_back(boost::json::object{{"family", toJsonString(ref.family)},
                                            {"sha256", toJsonString(ref.sha256)},
                                            {"data", boost::json::string(bytes->toBase64().toStdString())}});
    }
  }
  boost::json::object file{{"format", ThemeFile::format}, {"version", 1}, {"theme", PyloThemeCodec::toJson(theme)}};
  if (!carried.empty()) file["fonts"] = std::move(carried);
  built.json = QString::fromStdString(writeJson(file));
  co_return built;
}

QCoro::Task<ThemeFileRead> readThemeFile(QString text, ThemeFonts& fonts, QString id) {
  ThemeFileRead read;
  const QByteArray utf8 = text.trimmed().toUtf8();
  if (text.toUtf8().size() > ThemeFile::maxBytes) co_return read;
  boost::system::error_code error;
  boost::json::value json = boost::json::parse(std::string_view(utf8.constData(), size_t(utf8.size())), error);
  if (error || !json.is_object()) co_return read;

  boost::json::object& object = json.get_object();
  boost::json::object document = object;
  boost::json::array carried;
  if (textOf(object, "format") == QLatin1String(ThemeFile::format)) {
    const auto* theme = object.if_contains("theme");
    if (!theme || !theme->is_object()) co_return read;
    document = theme->get_object();
    if (const auto* items = object.if_contains("fonts"); items && items->is_array()) carried = items->get_array();
  }
  // The theme must be usable before anything it carries is imported.
  PyloThemeDecode decoded = PyloThemeCodec::fromJson(document, true);
  if (!decoded.theme) co_return read;
  co_await importCarriedFonts(std::move(carried), fonts);

  PyloTheme theme = *decoded.theme;
  theme.id = id;
  for (const PyloFontRef& ref : customRefsOf(theme)) {
    const std::optional<QByteArray> bytes = co_await fonts.customBytes(ref.sha256);
    if (!bytes) {
      read.missing << ref.family;
      continue;
    }
    co_await fonts.ensure(ref);
  }
  read.theme = theme;
  co_return read;
}

}  // namespace pylo
