#include "ui/more/more_screen_state.h"

#include <QVariantMap>

#include "l10n/messages.h"

namespace pylo {
namespace {

QVariantList valueOf(const QList<MoreRow>& rows) {
  QVariantList list;
  for (const MoreRow& row : rows)
    list.append(QVariantMap{{QStringLiteral("id"), row.id},
                            {QStringLiteral("icon"), row.icon},
                            {QStringLiteral("label"), row.label},
                            {QStringLiteral("line"), row.line.value_or(QString())},
                            {QStringLiteral("hasLine"), row.line.has_value()},
                            {QStringLiteral("versionLine"), row.versionLine},
                            {QStringLiteral("dividerBefore"), row.dividerBefore}});
  return list;
}

}  // namespace

MoreScreenState::MoreScreenState(MoreScreenInputs inputs, QObject* parent) : QObject(parent), inputs_(std::move(inputs)) {
  refresh();
}

void MoreScreenState::refresh() {
  const L& l = L::of();
  const MoreFacts facts = inputs_.facts ? inputs_.facts() : MoreFacts{};
  const auto built = inputs_.built ? inputs_.built : [](AppScreen) { return true; };
  QString title = l.navMore();
  QString songLine = moreSongLine(l, facts);
  QList<MoreRow> rows = moreRows(l, facts, built);
  QVariantList value = valueOf(rows);
  if (title == title_ && songLine == songLine_ && value == rowsValue_) return;
  title_ = std::move(title);
  songLine_ = std::move(songLine);
  rows_ = std::move(rows);
  rowsValue_ = std::move(value);
  emit changed();
}

void MoreScreenState::activate(const QString& id) {
  for (const MoreRow& row : rows_) {
    if (row.id != id) continue;
    if (row.kind == MoreRowKind::feedback) {
      if (inputs_.openFeedback) inputs_.openFeedback();
    } else if (const std::optional<AppScreen> screen = appScreenNamed(id); screen && inputs_.open) {
      inputs_.open(*screen);
    }
    return;
  }
}

}  // namespace pylo
