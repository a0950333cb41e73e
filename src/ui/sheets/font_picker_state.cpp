#include "ui/sheets/font_picker_state.h"

#include <QFile>
#include <QFileInfo>
#include <QVariantMap>

#include "l10n/lookup.h"

namespace pylo {

using namespace Qt::StringLiterals;

FontPickerState::FontPickerState(Ports ports, QString title, QObject* parent)
    : QObject(parent), ports_(std::move(ports)), title_(std::move(title)) {
  read();
}

QCoro::Task<> FontPickerState::read() {
  const std::shared_ptr<bool> alive = alive_;
  QList<GoogleFontFamily> families = ports_.fonts.googleFamilies();
  QList<CustomFont> mine = co_await ports_.fonts.customFonts();
  if (!*alive) co_return;
  families_ = std::move(families);
  mine_ = std::move(mine);
  loaded_ = true;
  emit listsChanged();
}

QVariantList FontPickerState::mine() const {
  QVariantList rows;
  for (const CustomFont& font : mine_) rows.append(QVariantMap{{u"family"_s, font.family}, {u"sha256"_s, font.sha256}});
  return rows;
}

QStringList FontPickerState::google() const {
  QStringList names;
  for (const GoogleFontFamily& family : ThemeFonts::search(families_, query_)) names.append(family.family);
  return names;
}

void FontPickerState::setQuery(const QString& query) {
  if (query == query_) return;
  query_ = query;
  emit listsChanged();
}

void FontPickerState::chooseMine(const QString& sha256) {
  for (const CustomFont& font : mine_)
    if (font.sha256 == sha256) return choose(font.ref());
}

void FontPickerState::chooseGoogle(const QString& family) {
  for (const GoogleFontFamily& known : families_)
    if (known.family == family)
      return choose(PyloFontRef{PyloFontSource::google, known.family, known.weightsFor({400, 500, 600, 700}), {}});
}

void FontPickerState::importFile() { runImport(); }

QCoro::Task<> FontPickerState::runImport() {
  const std::shared_ptr<bool> alive = alive_;
  const QString path = ports_.pickFile ? co_await ports_.pickFile() : QString();
  if (!*alive || path.isEmpty()) co_return;
  QFile file(path);
  // A file too large is refused before it is read, as the store would refuse its bytes.
  if (file.size() > ThemeFonts::maxImportBytes) {
    if (ports_.toast) ports_.toast(L::of().thmFontTooBig());
    co_return;
  }
  const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  const FontImportResult result = co_await ports_.fonts.importCustom(bytes, fallbackFamily(path));
  if (!*alive) co_return;
  if (result.font) co_return choose(result.font->ref());
  if (ports_.toast)
    ports_.toast(result.refusal == FontRefusal::tooLarge ? L::of().thmFontTooBig() : L::of().thmFontBad());
}

void FontPickerState::choose(const PyloFontRef& ref) {
  if (chosen_) return;
  chosen_ = true;
  if (ports_.choose) ports_.choose(ref);
  emit confirmed();
}

QString FontPickerState::fallbackFamily(const QString& path) {
  QString name = QFileInfo(path).fileName();
  if (name.endsWith(u".ttf"_s, Qt::CaseInsensitive) || name.endsWith(u".otf"_s, Qt::CaseInsensitive)) name.chop(4);
  return name;
}

}  // namespace pylo
