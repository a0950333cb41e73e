#include "ui/playlists/smart_rules_sheet_state.h"

#include "l10n/messages.h"
#include "state/nav/nav_controller.h"
#include "state/playlists/smart_playlists_controller.h"
#include "ui/playlists/smart_words.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

QString kindName(SmartKind kind) {
  switch (kind) {
    case SmartKind::text: return u"text"_s;
    case SmartKind::number: return u"number"_s;
    case SmartKind::date: return u"date"_s;
    case SmartKind::flag: return u"flag"_s;
  }
  return {};
}

// The value field's hint: fixed English words, as the field's kind names them.
QString hintFor(SmartKind kind) {
  switch (kind) {
    case SmartKind::date: return u"days"_s;
    case SmartKind::number: return u"number"_s;
    default: return u"value"_s;
  }
}

bool flagYes(const QString& value) { return value.trimmed().toLower() != u"false"_s; }

}  // namespace

SmartRulesSheetState::SmartRulesSheetState(SmartPlaylistsController& smart, NavController& nav, qint64 playlistId,
                                           QObject* parent)
    : QObject(parent), smart_(smart), nav_(nav), draft_(smart.byId(playlistId)) {}

QString SmartRulesSheetState::initialLimit() const {
  return draft_ && draft_->cap ? QString::number(*draft_->cap) : QString();
}

int SmartRulesSheetState::sortIndex() const {
  return draft_ ? int(Smart::sorts().indexOf(draft_->sort)) : 0;
}

QVariantList SmartRulesSheetState::rules() const {
  QVariantList rows;
  if (!draft_) return rows;
  const L& l = L::of();
  for (const SmartRule& rule : draft_->rules) {
    const SmartKind kind = Smart::kindOf(rule.field);
    const QList<SmartOp>& ops = Smart::opsFor(kind);
    QStringList opLabels;
    for (SmartOp op : ops) opLabels.append(smartOpLabel(l, op));
    const SmartOp shown = ops.contains(rule.op) ? rule.op : ops.first();
    rows.append(QVariantMap{
        {u"fieldIndex"_s, int(Smart::fields().indexOf(rule.field))},
        {u"opIndex"_s, int(ops.indexOf(shown))},
        {u"opLabels"_s, opLabels},
        {u"kind"_s, kindName(kind)},
        {u"value"_s, rule.value},
        {u"yes"_s, flagYes(rule.value)},
        {u"hint"_s, hintFor(kind)},
        {u"key"_s, Smart::nameOf(rule.field) + u"."_s + Smart::nameOf(shown)},
    });
  }
  return rows;
}

QStringList SmartRulesSheetState::fieldLabels() const {
  QStringList labels;
  for (SmartField field : Smart::fields()) labels.append(smartFieldLabel(L::of(), field));
  return labels;
}

QStringList SmartRulesSheetState::sortLabels() const {
  QStringList labels;
  for (SmartSort sort : Smart::sorts()) labels.append(smartSortLabel(L::of(), sort));
  return labels;
}

QString SmartRulesSheetState::deleteTitle() const {
  return L::of().cmnDeleteWhat(u"\u201C"_s + (draft_ ? draft_->name : QString()) + u"\u201D"_s);
}

void SmartRulesSheetState::setMatchAll(bool all) {
  if (!draft_ || draft_->matchAll == all) return;
  draft_ = draft_->copyWith({.matchAll = all});
  emit draftChanged();
}

void SmartRulesSheetState::setSort(int index) {
  if (!draft_ || index < 0 || index >= Smart::sorts().size()) return;
  draft_ = draft_->copyWith({.sort = Smart::sorts().at(index)});
  emit draftChanged();
}

void SmartRulesSheetState::setRules(QList<SmartRule> rules) {
  draft_ = draft_->copyWith({.rules = std::move(rules)});
  emit draftChanged();
}

void SmartRulesSheetState::addRule() {
  if (!draft_) return;
  QList<SmartRule> rules = draft_->rules;
  rules.append(SmartRule{SmartField::artist, SmartOp::is_, QString()});
  setRules(std::move(rules));
}

void SmartRulesSheetState::removeRule(int row) {
  if (!draft_ || row < 0 || row >= draft_->rules.size()) return;
  QList<SmartRule> rules = draft_->rules;
  rules.removeAt(row);
  setRules(std::move(rules));
}

void SmartRulesSheetState::changeRule(int row, const SmartRuleChanges& changes, bool redraw) {
  if (!draft_ || row < 0 || row >= draft_->rules.size()) return;
  QList<SmartRule> rules = draft_->rules;
  rules[row] = rules.at(row).copyWith(changes);
  if (redraw) {
    setRules(std::move(rules));
  } else {
    draft_ = draft_->copyWith({.rules = std::move(rules)});
  }
}

void SmartRulesSheetState::setRuleField(int row, int fieldIndex) {
  if (fieldIndex < 0 || fieldIndex >= Smart::fields().size()) return;
  changeRule(row, {.field = Smart::fields().at(fieldIndex)}, true);
}

void SmartRulesSheetState::setRuleOp(int row, int opIndex) {
  if (!draft_ || row < 0 || row >= draft_->rules.size()) return;
  const QList<SmartOp>& ops = Smart::opsFor(Smart::kindOf(draft_->rules.at(row).field));
  if (opIndex < 0 || opIndex >= ops.size()) return;
  changeRule(row, {.op = ops.at(opIndex)}, true);
}

void SmartRulesSheetState::setRuleValue(int row, const QString& value) { changeRule(row, {.value = value}, false); }

void SmartRulesSheetState::toggleRuleFlag(int row) {
  if (!draft_ || row < 0 || row >= draft_->rules.size()) return;
  changeRule(row, {.value = flagYes(draft_->rules.at(row).value) ? u"false"_s : u"true"_s}, true);
}

void SmartRulesSheetState::save(const QString& name, const QString& limit) {
  if (!draft_) return;
  bool whole = false;
  const int cap = limit.trimmed().toInt(&whole);
  const bool capped = whole && cap >= 1;
  const QString trimmed = name.trimmed();
  smart_.update(draft_->copyWith({.name = trimmed.isEmpty() ? draft_->name : trimmed,
                                  .cap = capped ? std::optional<int>(cap) : std::nullopt,
                                  .clearCap = !capped}));
}

void SmartRulesSheetState::deletePlaylist() {
  if (!draft_) return;
  const qint64 id = draft_->id;
  smart_.remove(id);
  nav_.forget([id](const NavEntry& entry) {
    return entry.screen() == AppScreen::smartPlaylist && entry.args().smartPlaylistId == id;
  });
}

}  // namespace pylo
