#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>
#include <qcoro/qcorotask.h>

#include "core/async/completion.h"
#include "core/theme/pylo_theme.h"

namespace pylo {

class AppStorage;

// A font the user imported, found by the SHA-256 of its bytes.
struct CustomFont {
  QString family;
  QString sha256;  // 64 lower-case hexadecimal characters
  boost::json::object toJson() const;
  PyloFontRef ref() const;
  bool operator==(const CustomFont&) const = default;
};

enum class FontRefusal {
  tooLarge,  // more than ThemeFonts::maxImportBytes
  notAFont,
  notSaved,  // the storage could not keep the file or the index; nothing was added
};

// The imported (or already present) font, or why it was refused.
struct FontImportResult {
  std::optional<CustomFont> font;
  std::optional<FontRefusal> refusal;
};

// One family of the built-in list of Google Fonts families.
struct GoogleFontFamily {
  QString family;
  QString path;  // the family's folder in the repository, e.g. "ofl/inter"
  std::optional<QString> variableFile;
  QMap<int, QString> staticFiles;  // by weight

  static std::optional<GoogleFontFamily> fromJson(const boost::json::value& value);
  // The weights to load for the wanted ones: each wanted weight moved to the nearest static
  // weight (the lower on a tie), unless the family is variable or has no static files.
  QList<int> weightsFor(const QList<int>& wanted) const;
  // The file sets that would serve the wanted weights, best first.
  QList<QStringList> fileSetsFor(const QList<int>& wanted) const;
  bool operator==(const GoogleFontFamily&) const = default;
};

// Registers one font file with the text engine; the family it reports, or none when the
// engine refused the bytes.
using FontRegistrar = std::function<std::optional<QString>(const QByteArray& bytes)>;

// The store behind font references: imported fonts under their hash with an index of their
// families, Google Fonts files downloaded on first use and kept, and the families the text
// engine reported for each loaded reference (in PyloLoadedFonts). UI thread only.
class ThemeFonts : public QObject {
  Q_OBJECT
 public:
  static constexpr qsizetype maxImportBytes = 5242880;
  static constexpr qint64 maxDownloadBytes = 20971520;
  static inline const QString indexKey = QStringLiteral("fonts/custom.json");

  explicit ThemeFonts(AppStorage& storage, QObject* parent = nullptr);

  // True once the reference's fonts are registered; false when they could not be had. A
  // running load of the same reference is shared.
  QCoro::Task<bool> ensure(PyloFontRef ref);
  QCoro::Task<QList<bool>> ensureAll(QList<PyloFontRef> refs);
  bool isLoaded(const PyloFontRef& ref) const;
  bool isMissing(const PyloFontRef& ref) const;

  static QString sha256Of(const QByteArray& bytes);
  // The storage key of a downloaded Google Fonts file.
  static QString googleKey(const QString& path, const QString& file);
  static QString customKey(const QString& sha256);

  // The index; empty when it is missing or unreadable.
  QCoro::Task<QList<CustomFont>> customFonts();
  QCoro::Task<std::optional<QByteArray>> customBytes(QString sha256);
  // Imports run one after another, so that none loses another's index entry.
  QCoro::Task<FontImportResult> importCustom(QByteArray bytes, QString fallbackName = QStringLiteral("Font"),
                                             bool load = true);

  // The built-in list, read once per store.
  const QList<GoogleFontFamily>& googleFamilies();
  std::optional<GoogleFontFamily> googleFamily(const QString& name);
  // Names that start with the query first, then names that contain it; case and spaces
  // are ignored on both sides.
  static QList<GoogleFontFamily> search(const QList<GoogleFontFamily>& families, const QString& query);

  // Backup file name to text: the index and each imported font's bytes in Base64.
  QCoro::Task<QMap<QString, QString>> backupFiles();
  // Imports every font entry again (the index is rebuilt from the files); the number imported.
  QCoro::Task<int> restoreBackupFiles(QMap<QString, QString> files);

  // The built-in families asset; empty means the application's own resource.
  std::function<std::optional<QByteArray>()> familiesLoader;
  // Empty means QFontDatabase::addApplicationFontFromData.
  FontRegistrar registrar;
  // The raw-file base of the Google Fonts repository, configuration: "google/fonts/main/..."
  // is resolved below it.
  QUrl repositoryBase = defaultRepositoryBase();
  static QUrl defaultRepositoryBase();

 signals:
  void changed();

 private:
  QCoro::Task<> runLoad(PyloFontRef ref, Completion<bool> done);
  QCoro::Task<bool> load(PyloFontRef ref);
  bool fail(const PyloFontRef& ref);
  std::optional<QString> registerFile(const QByteArray& bytes) const;
  QCoro::Task<QList<QByteArray>> googleFiles(PyloFontRef ref);
  QCoro::Task<std::optional<QByteArray>> keptOrFetched(GoogleFontFamily family, QString file);
  QCoro::Task<std::optional<QByteArray>> fetch(QUrl address);
  // The font and whether it was added now (not found in the index).
  QCoro::Task<std::optional<std::pair<CustomFont, bool>>> storeImport(QByteArray bytes, QString sha256, QString family);

  AppStorage& storage_;
  QHash<QString, Completion<bool>> pending_;
  QSet<QString> missing_;
  std::optional<QList<GoogleFontFamily>> families_;
};

}  // namespace pylo
