#include "core/theme/theme_fonts.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>
#include <QFontDatabase>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include <boost/json/array.hpp>
#include <boost/json/parse.hpp>

#include "core/json/json_writer.h"
#include "core/net/http_get.h"
#include "core/storage/app_storage.h"
#include "core/storage/write_turns.h"
#include "core/theme/font_file.h"
#include "core/theme/pylo_text_style.h"

namespace pylo {

namespace {

constexpr int maxFamilyLength = 64;
const QString customPrefix = QStringLiteral("fonts/custom/");

std::optional<QString> textOf(const boost::json::object& object, std::string_view key) {
  const auto* value = object.if_contains(key);
  if (!value || !value->is_string()) return std::nullopt;
  return fromJsonString(value->get_string());
}

std::optional<boost::json::value> parseJson(const QByteArray& bytes) {
  boost::system::error_code error;
  boost::json::value value = boost::json::parse(std::string_view(bytes.constData(), size_t(bytes.size())), error);
  if (error) return std::nullopt;
  return value;
}

QString spacelessLower(const QString& text) { return text.toLower().remove(QLatin1Char(' ')); }

QString safeFileName(const QString& file) {
  QString out = file;
  for (QChar& c : out) {
    const ushort u = c.unicode();
    const bool keep = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '.' || u == '-';
    if (!keep) c = QLatin1Char('_');
  }
  return out;
}

QString familyFor(const QByteArray& bytes, const QString& fallbackName) {
  const std::optional<FontFile> file = FontFile::read(bytes);
  QString family = (file ? file->familyName() : std::nullopt).value_or(fallbackName).trimmed();
  if (family.isEmpty()) family = fallbackName;
  return family.left(maxFamilyLength);
}

std::optional<QString> registerWithQt(const QByteArray& bytes) {
  const int id = QFontDatabase::addApplicationFontFromData(bytes);
  if (id < 0) return std::nullopt;
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  if (families.isEmpty()) return std::nullopt;
  return families.first();
}

std::optional<QByteArray> readBundledFamilies() {
  QFile asset(QStringLiteral(":/assets/fonts/google_fonts.json"));
  if (!asset.open(QIODevice::ReadOnly)) return std::nullopt;
  return asset.readAll();
}

}  // namespace

boost::json::object CustomFont::toJson() const {
  return {{"family", toJsonString(family)}, {"sha256", toJsonString(sha256)}};
}

PyloFontRef CustomFont::ref() const { return PyloFontRef{PyloFontSource::custom, family, {}, sha256}; }

std::optional<GoogleFontFamily> GoogleFontFamily::fromJson(const boost::json::value& value) {
  if (!value.is_object()) return std::nullopt;
  const boost::json::object& object = value.get_object();
  const std::optional<QString> family = textOf(object, "f");
  const std::optional<QString> path = textOf(object, "p");
  if (!family || !path) return std::nullopt;
  GoogleFontFamily out{*family, *path, textOf(object, "v"), {}};
  if (const auto* weights = object.if_contains("w"); weights && weights->is_object()) {
    for (const auto& [key, file] : weights->get_object()) {
      bool isNumber = false;
      const int weight = QString::fromUtf8(key.data(), qsizetype(key.size())).toInt(&isNumber);
      if (isNumber && file.is_string()) out.staticFiles.insert(weight, fromJsonString(file.get_string()));
    }
  }
  return out;
}

QList<int> GoogleFontFamily::weightsFor(const QList<int>& wanted) const {
  if (variableFile || staticFiles.isEmpty()) return wanted;
  QList<int> out;
  for (int w : wanted) {
    int nearest = staticFiles.firstKey();
    for (int have : staticFiles.keys()) {
      if (std::abs(have - w) < std::abs(nearest - w)) nearest = have;
    }
    if (!out.contains(nearest)) out << nearest;
  }
  std::sort(out.begin(), out.end());
  return out;
}

QList<QStringList> GoogleFontFamily::fileSetsFor(const QList<int>& wanted) const {
  const auto filesOf = [this](const QList<int>& weights) {
    QStringList files;
    for (int w : weights) {
      const QString file = staticFiles.value(w);
      if (!files.contains(file)) files << file;
    }
    return files;
  };
  if (!variableFile) {
    if (staticFiles.isEmpty()) return {};
    return {filesOf(weightsFor(wanted))};
  }
  QList<QStringList> sets;
  const bool allStatic = std::all_of(wanted.begin(), wanted.end(), [this](int w) { return staticFiles.contains(w); });
  if (!wanted.isEmpty() && allStatic) sets << filesOf(wanted);
  sets << QStringList{*variableFile};
  return sets;
}

ThemeFonts::ThemeFonts(AppStorage& storage, QObject* parent) : QObject(parent), storage_(storage) {}

QUrl ThemeFonts::defaultRepositoryBase() { return QUrl(QStringLiteral("https://raw.githubusercontent.com/")); }

QCoro::Task<bool> ThemeFonts::ensure(PyloFontRef ref) {
  if (isLoaded(ref)) co_return true;
  const QString key = ref.key();
  auto found = pending_.constFind(key);
  if (found == pending_.constEnd()) {
    Completion<bool> done;
    pending_.insert(key, done);
    runLoad(ref, done);
    co_return co_await done;
  }
  const Completion<bool> running = *found;
  co_return co_await running;
}

QCoro::Task<QList<bool>> ThemeFonts::ensureAll(QList<PyloFontRef> refs) {
  std::vector<QCoro::Task<bool>> loads;
  for (const PyloFontRef& ref : refs) loads.push_back(ensure(ref));
  QList<bool> answers;
  for (QCoro::Task<bool>& load : loads) answers << co_await std::move(load);
  co_return answers;
}

QCoro::Task<> ThemeFonts::runLoad(PyloFontRef ref, Completion<bool> done) {
  const bool loaded = co_await load(ref);
  pending_.remove(ref.key());
  done.complete(loaded);
}

QCoro::Task<bool> ThemeFonts::load(PyloFontRef ref) {
  QList<QByteArray> files;
  if (ref.source == PyloFontSource::custom) {
    if (ref.sha256.isEmpty()) co_return fail(ref);
    std::optional<QByteArray> bytes = co_await customBytes(ref.sha256);
    if (bytes) files << *bytes;
  } else {
    files = co_await googleFiles(ref);
  }
  if (files.isEmpty()) co_return fail(ref);
  std::optional<QString> family;
  for (const QByteArray& file : files) {
    const std::optional<QString> reported = registerFile(file);
    if (!reported) co_return fail(ref);
    if (!family) family = reported;
  }
  PyloLoadedFonts::add(ref.key(), *family);
  missing_.remove(ref.key());
  emit changed();
  co_return true;
}

bool ThemeFonts::fail(const PyloFontRef& ref) {
  const QString key = ref.key();
  if (!missing_.contains(key)) {
    missing_.insert(key);
    emit changed();
  }
  return false;
}

std::optional<QString> ThemeFonts::registerFile(const QByteArray& bytes) const {
  return registrar ? registrar(bytes) : registerWithQt(bytes);
}

bool ThemeFonts::isLoaded(const PyloFontRef& ref) const { return PyloLoadedFonts::familyOf(ref).has_value(); }

bool ThemeFonts::isMissing(const PyloFontRef& ref) const { return missing_.contains(ref.key()); }

QString ThemeFonts::sha256Of(const QByteArray& bytes) {
  return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QString ThemeFonts::googleKey(const QString& path, const QString& file) {
  return QStringLiteral("fonts/google/") + QString(path).replace(QLatin1Char('/'), QLatin1Char('-')) +
         QLatin1Char('-') + safeFileName(file);
}

QString ThemeFonts::customKey(const QString& sha256) { return customPrefix + sha256 + QStringLiteral(".ttf"); }

QCoro::Task<QList<CustomFont>> ThemeFonts::customFonts() {
  QList<CustomFont> fonts;
  const StorageResult<std::optional<QByteArray>> read = co_await storage_.readBytes(indexKey);
  if (!read || !*read) co_return fonts;
  const std::optional<boost::json::value> index = parseJson(**read);
  if (!index || !index->is_array()) co_return fonts;
  for (const boost::json::value& item : index->get_array()) {
    if (!item.is_object()) continue;
    const std::optional<QString> family = textOf(item.get_object(), "family");
    const std::optional<QString> sha256 = textOf(item.get_object(), "sha256");
    if (family && sha256) fonts << CustomFont{*family, *sha256};
  }
  co_return fonts;
}

QCoro::Task<std::optional<QByteArray>> ThemeFonts::customBytes(QString sha256) {
  const StorageResult<std::optional<QByteArray>> read = co_await storage_.readBytes(customKey(sha256));
  if (!read) co_return std::nullopt;
  co_return std::optional<QByteArray>(*read);
}

QCoro::Task<FontImportResult> ThemeFonts::importCustom(QByteArray bytes, QString fallbackName, bool load) {
  if (bytes.size() > maxImportBytes) co_return FontImportResult{std::nullopt, FontRefusal::tooLarge};
  if (!FontFile::read(bytes)) co_return FontImportResult{std::nullopt, FontRefusal::notAFont};
  const QString sha256 = sha256Of(bytes);
  const QString family = familyFor(bytes, fallbackName);
  // Reading the index, writing the file and rewriting the index is one turn: a second
  // import waits for the first and finds its entry.
  auto turn = [this, bytes, sha256, family] { return storeImport(bytes, sha256, family); };
  auto stored = WriteTurns::take(indexKey, std::move(turn));
  const std::optional<std::pair<CustomFont, bool>> outcome = co_await std::move(stored);
  if (!outcome) co_return FontImportResult{std::nullopt, FontRefusal::notSaved};
  const CustomFont font = outcome->first;
  const bool added = outcome->second;
  if (added) missing_.remove(font.ref().key());
  if (load) co_await ensure(font.ref());
  if (added) emit changed();
  co_return FontImportResult{font, std::nullopt};
}

QCoro::Task<std::optional<std::pair<CustomFont, bool>>> ThemeFonts::storeImport(QByteArray bytes, QString sha256,
                                                                                 QString family) {
  QList<CustomFont> fonts = co_await customFonts();
  for (const CustomFont& font : fonts) {
    if (font.sha256 == sha256) co_return std::pair{font, false};
  }
  const StorageResult<> file = co_await storage_.writeBytes(customKey(sha256), bytes);
  if (!file) {
    qWarning().noquote() << "Pylo: could not keep an imported font (" + file.error().message + ")";
    co_return std::nullopt;
  }
  const CustomFont font{family, sha256};
  fonts << font;
  boost::json::array index;
  for (const CustomFont& f : fonts) index.push_back(f.toJson());
  const StorageResult<> written = co_await storage_.writeBytes(indexKey, writeJsonBytes(index));
  if (!written) {
    qWarning().noquote() << "Pylo: could not write the font index (" + written.error().message + ")";
    co_return std::nullopt;
  }
  co_return std::pair{font, true};
}

const QList<GoogleFontFamily>& ThemeFonts::googleFamilies() {
  if (families_) return *families_;
  families_.emplace();
  const std::optional<QByteArray> asset = familiesLoader ? familiesLoader() : readBundledFamilies();
  const std::optional<boost::json::value> json = asset ? parseJson(*asset) : std::nullopt;
  if (!json || !json->is_object()) return *families_;
  const auto* list = json->get_object().if_contains("families");
  if (!list || !list->is_array()) return *families_;
  for (const boost::json::value& entry : list->get_array()) {
    if (std::optional<GoogleFontFamily> family = GoogleFontFamily::fromJson(entry)) families_->append(*family);
  }
  return *families_;
}

std::optional<GoogleFontFamily> ThemeFonts::googleFamily(const QString& name) {
  for (const GoogleFontFamily& family : googleFamilies()) {
    if (family.family == name) return family;
  }
  return std::nullopt;
}

QList<GoogleFontFamily> ThemeFonts::search(const QList<GoogleFontFamily>& families, const QString& query) {
  const QString wanted = spacelessLower(query.trimmed());
  if (wanted.isEmpty()) return families;
  QList<GoogleFontFamily> starting;
  QList<GoogleFontFamily> containing;
  for (const GoogleFontFamily& family : families) {
    const QString name = spacelessLower(family.family);
    if (name.startsWith(wanted)) {
      starting << family;
    } else if (name.contains(wanted)) {
      containing << family;
    }
  }
  return starting + containing;
}

QCoro::Task<QList<QByteArray>> ThemeFonts::googleFiles(PyloFontRef ref) {
  QList<QByteArray> none;
  const std::optional<GoogleFontFamily> family = googleFamily(ref.family);
  if (!family) co_return none;
  const QList<QStringList> sets = family->fileSetsFor(ref.weights);
  for (const QStringList& set : sets) {
    QList<QByteArray> files;
    for (const QString& file : set) {
      const StorageResult<std::optional<QByteArray>> kept = co_await storage_.readBytes(googleKey(family->path, file));
      if (!kept || !*kept) break;
      files << **kept;
    }
    if (files.size() == set.size()) co_return files;
  }
  for (const QStringList& set : sets) {
    QList<QByteArray> files;
    for (const QString& file : set) {
      const std::optional<QByteArray> had = co_await keptOrFetched(*family, file);
      if (!had) break;
      files << *had;
    }
    if (files.size() == set.size()) co_return files;
  }
  co_return none;
}

QCoro::Task<std::optional<QByteArray>> ThemeFonts::keptOrFetched(GoogleFontFamily family, QString file) {
  const QString key = googleKey(family.path, file);
  const StorageResult<std::optional<QByteArray>> kept = co_await storage_.readBytes(key);
  if (kept && *kept) co_return std::optional<QByteArray>(*kept);
  QByteArray encodedFile;
  for (const QString& part : file.split(QLatin1Char('/'))) {
    if (!encodedFile.isEmpty()) encodedFile += '/';
    encodedFile += QUrl::toPercentEncoding(part);
  }
  QByteArray encodedPath;
  for (const QString& part : family.path.split(QLatin1Char('/'))) {
    if (!encodedPath.isEmpty()) encodedPath += '/';
    encodedPath += QUrl::toPercentEncoding(part);
  }
  const QUrl address = repositoryBase.resolved(
      QUrl::fromEncoded("google/fonts/main/" + encodedPath + '/' + encodedFile, QUrl::StrictMode));
  std::optional<QByteArray> bytes = co_await fetch(address);
  if (!bytes || !FontFile::read(*bytes)) co_return std::nullopt;
  const StorageResult<> stored = co_await storage_.writeBytes(key, *bytes);
  if (!stored) qWarning().noquote() << "Pylo: could not keep a downloaded font (" + stored.error().message + ")";
  co_return bytes;
}

QCoro::Task<std::optional<QByteArray>> ThemeFonts::fetch(QUrl address) {
  Expected<QByteArray, HttpGetError> answer = co_await httpGet(address, HttpGetLimits{std::chrono::seconds(30), maxDownloadBytes});
  if (!answer) co_return std::nullopt;
  co_return std::optional<QByteArray>(std::move(answer).value());
}

QCoro::Task<QMap<QString, QString>> ThemeFonts::backupFiles() {
  QMap<QString, QString> files;
  const QList<CustomFont> fonts = co_await customFonts();
  if (fonts.isEmpty()) co_return files;
  boost::json::array index;
  for (const CustomFont& font : fonts) index.push_back(font.toJson());
  files.insert(indexKey, QString::fromStdString(writeJson(index)));
  for (const CustomFont& font : fonts) {
    const std::optional<QByteArray> bytes = co_await customBytes(font.sha256);
    if (bytes) files.insert(customKey(font.sha256), QString::fromLatin1(bytes->toBase64()));
  }
  co_return files;
}

QCoro::Task<int> ThemeFonts::restoreBackupFiles(QMap<QString, QString> files) {
  int restored = 0;
  for (auto it = files.cbegin(); it != files.cend(); ++it) {
    if (!it.key().startsWith(customPrefix)) continue;
    const auto decoded = QByteArray::fromBase64Encoding(it.value().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) continue;
    const FontImportResult imported = co_await importCustom(*decoded, QStringLiteral("Font"), false);
    if (imported.font) ++restored;
  }
  co_return restored;
}

}  // namespace pylo
