#include "ui/folders/non_music_dialog.h"

#include <QDebug>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>

#include "core/async/completion.h"
#include "l10n/messages.h"
#include "ui/kit/sheet_stack.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

QString glyphOf(NonMusicKind kind) {
  switch (kind) {
    case NonMusicKind::whatsapp:
    case NonMusicKind::telegram: return u"glyphs/chat.svg"_s;
    case NonMusicKind::recordings: return u"glyphs/mic.svg"_s;
    case NonMusicKind::samsung: return u"glyphs/phone.svg"_s;
    case NonMusicKind::phoneSounds: return u"glyphs/bell.svg"_s;
  }
  return u"glyphs/mic.svg"_s;
}

QCoro::Task<std::optional<bool>> showDialog(QPointer<QQmlComponent> component, SheetStack* sheets,
                                            QList<NonMusicRow> rows) {
  if (!component || component->isError()) {
    if (component) qWarning().noquote() << "Pylo: non-music question not shown (" + component->errorString().trimmed() + ")";
    co_return std::nullopt;
  }
  Completion<std::optional<bool>> answered;
  sheets->showDialog(component, [answered](std::optional<QVariant> answer) mutable {
    answered.complete(answer && answer->isValid() ? std::optional<bool>(answer->toBool()) : std::nullopt);
  }, {{u"rows"_s, nonMusicDialogRows(rows)}});
  co_return co_await answered;
}

}  // namespace

QVariantList nonMusicDialogRows(const QList<NonMusicRow>& rows) {
  const L& l = L::of();
  QVariantList shown;
  for (const NonMusicRow& row : rows)
    shown.append(QVariantMap{{u"glyph"_s, glyphOf(row.kind)}, {u"name"_s, row.name}, {u"count"_s, l.countSongs(row.songs)}});
  return shown;
}

std::function<QCoro::Task<std::optional<bool>>(QList<NonMusicRow>)> nonMusicDialog(QQmlEngine& engine,
                                                                                    SheetStack& sheets) {
  QPointer<QQmlComponent> component =
      new QQmlComponent(&engine, QUrl(u"qrc:/qt/qml/Pylo/sheets/NonMusicDialog.qml"_s), &engine);
  SheetStack* stack = &sheets;
  return [component, stack](QList<NonMusicRow> rows) { return showDialog(component, stack, std::move(rows)); };
}

}  // namespace pylo
