#include "ui/playlists/playlist_sheet_kit.h"

#include <QColor>
#include <QQmlComponent>

#include "core/async/completion.h"
#include "l10n/messages.h"
#include "ui/actions/edit_sheets.h"
#include "ui/kit/engine_objects.h"

namespace pylo {

using namespace Qt::StringLiterals;

void closeAllSheets(SheetStack& sheets) {
  // Each close takes one panel; a panel that refuses ends the loop.
  for (int top = sheets.top(); top != 0; top = sheets.top()) {
    sheets.close(top, QVariant());
    if (sheets.top() == top) break;
  }
}

QCoro::Task<std::optional<QVariant>> askRows(QPointer<QQmlEngine> engine, QString title, QVariantList rows,
                                             bool sub) {
  SheetStack* sheets = EngineObjects::find<SheetStack>(engine);
  if (!engine || !sheets) co_return std::nullopt;
  Completion<std::optional<QVariant>> answered;
  SheetStack::Options options;
  options.heightFactor = 0.9;
  options.properties = {{u"title"_s, title},
                        {u"actions"_s, rows},
                        {u"message"_s, QString()},
                        {u"cancelLabel"_s, L::of().commonCancelAlt()}};
  auto done = [answered](std::optional<QVariant> value) mutable {
    answered.complete(value && value->isValid() ? value : std::nullopt);
  };
  QQmlComponent* component = sheetComponent(*engine, u"ActionSheet.qml"_s);
  if (sub) sheets->showSubSheet(component, std::move(done), std::move(options));
  else sheets->showSheet(component, std::move(done), std::move(options));
  co_return co_await answered;
}

QCoro::Task<std::optional<QVariant>> showStateSheet(QPointer<QQmlEngine> engine, QString file, QObject* state,
                                                    QString propertyName, bool sub, std::optional<qreal> heightFactor,
                                                    int* idOut) {
  SheetStack* sheets = EngineObjects::find<SheetStack>(engine);
  if (!engine || !sheets) {
    delete state;
    co_return std::nullopt;
  }
  QQmlEngine::setObjectOwnership(state, QQmlEngine::CppOwnership);
  state->setParent(sheets);
  Completion<std::optional<QVariant>> answered;
  SheetStack::Options options;
  options.heightFactor = heightFactor;
  options.properties = {{propertyName, QVariant::fromValue(state)}};
  auto done = [answered](std::optional<QVariant> value) mutable {
    answered.complete(value && value->isValid() ? value : std::nullopt);
  };
  QQmlComponent* component = sheetComponent(*engine, file);
  const int id = sub ? sheets->showSubSheet(component, std::move(done), std::move(options))
                     : sheets->showSheet(component, std::move(done), std::move(options));
  if (idOut) *idOut = id;
  releaseWithSheet(*sheets, id, state);
  co_return co_await answered;
}

QVariantMap trackArt(const Track& track) {
  return {{u"coverPath"_s, track.artPath.value_or(QString())},
          {u"coverUrl"_s, track.artUrl.value_or(QString())},
          {u"gradientStart"_s, QColor::fromRgba(track.gradient().first)},
          {u"gradientEnd"_s, QColor::fromRgba(track.gradient().second)}};
}

}  // namespace pylo
