#include "ui/kit/sheet_stack.h"

#include <QQmlEngine>
#include <algorithm>

#include "ui/kit/engine_objects.h"
#include "ui/kit/js_call.h"

namespace pylo {

SheetForm sheetFormFor(qreal windowWidth) {
  return windowWidth >= 700 ? SheetForm::dialog : SheetForm::bottomSheet;
}

qreal sheetHeightCap(qreal windowHeight, qreal keyboard, qreal heightFactor) {
  return std::max<qreal>(0, windowHeight - keyboard) * heightFactor;
}

SheetStack::SheetStack(QObject* parent) : QAbstractListModel(parent) {}

SheetStack* SheetStack::create(QQmlEngine* engine, QJSEngine*) {
  return EngineObjects::forSingleton<SheetStack>(engine, "SheetStack");
}

int SheetStack::showSheet(QQmlComponent* content, Completion done, Options options) {
  return push(content, std::move(done), std::move(options), true, 0);
}

int SheetStack::showSubSheet(QQmlComponent* content, Completion done, Options options) {
  const Entry* onTop = find(top());
  const int parent = onTop && onTop->sheet ? onTop->id : 0;
  return push(content, std::move(done), std::move(options), true, parent);
}

int SheetStack::showDialog(QQmlComponent* content, Completion done, QVariantMap properties) {
  Options options;
  options.properties = std::move(properties);
  return push(content, std::move(done), std::move(options), false, 0);
}

int SheetStack::showPyloSheet(QQmlComponent* content, const QJSValue& done, const QVariantMap& options) {
  return showSheet(content, fromJs(done), optionsFrom(options));
}

int SheetStack::showPyloSubSheet(QQmlComponent* content, const QJSValue& done, const QVariantMap& options) {
  return showSubSheet(content, fromJs(done), optionsFrom(options));
}

int SheetStack::showPyloDialog(QQmlComponent* content, const QJSValue& done, const QVariantMap& properties) {
  return showDialog(content, fromJs(done), properties);
}

void SheetStack::close(int id, const QVariant& result) {
  if (id != 0 && top() == id) popTop(result);
}

void SheetStack::dismiss(int id) {
  if (id == 0 || top() != id) return;
  if (const Entry* entry = find(id); entry->options.mayDismiss && !entry->options.mayDismiss()) return;
  popTop(std::nullopt);
}

void SheetStack::closeChain(int id, const QVariant& result) {
  const Entry* own = find(id);
  if (!own || !own->sheet || !own->active) return;
  std::vector<int> chain;
  for (const Entry* e = own; e; e = find(e->parent)) chain.push_back(e->id);
  const auto chainOpen = [&] {
    return std::any_of(chain.begin(), chain.end(), [&](int member) { return isActive(member); });
  };
  while (chainOpen() && top() != 0) popTop(top() == id ? std::optional<QVariant>(result) : std::nullopt);
}

void SheetStack::released(int id) {
  const int row = rowOf(id);
  if (row < 0 || entries_[size_t(row)].active) return;
  beginRemoveRows({}, row, row);
  entries_.erase(entries_.begin() + row);
  endRemoveRows();
}

QVariantMap SheetStack::propertiesOf(int id) const {
  const Entry* e = find(id);
  return e ? e->options.properties : QVariantMap();
}

bool SheetStack::isActive(int id) const {
  const Entry* e = find(id);
  return e && e->active;
}

int SheetStack::parentOf(int id) const {
  const Entry* e = find(id);
  return e ? e->parent : 0;
}

int SheetStack::top() const {
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    if (it->active) return it->id;
  }
  return 0;
}

void SheetStack::setWindowWidth(qreal width) {
  if (qFuzzyCompare(windowWidth_, width)) return;
  windowWidth_ = width;
  emit windowChanged();
}

void SheetStack::setWindowHeight(qreal height) {
  if (qFuzzyCompare(windowHeight_, height)) return;
  windowHeight_ = height;
  emit windowChanged();
}

int SheetStack::openCount() const {
  return int(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.active; }));
}

int SheetStack::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(entries_.size()); }

QVariant SheetStack::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
  const Entry& e = entries_[size_t(index.row())];
  switch (role) {
    case SheetIdRole: return e.id;
    case ContentRole: return QVariant::fromValue(e.content.data());
    case DialogFormRole: return e.form == SheetForm::dialog;
    // A sheet opened from a sheet lets its parent's barrier do the dimming.
    case DimsRole: return e.parent == 0;
    case IsSheetRole: return e.sheet;
    case ActiveRole: return e.active;
    case EnableDragRole: return e.options.enableDrag;
    case HeightFactorRole: return e.options.heightFactor ? QVariant(*e.options.heightFactor) : QVariant();
    case ScrollableRole: return e.options.scrollable;
    default: return {};
  }
}

QHash<int, QByteArray> SheetStack::roleNames() const {
  return {{SheetIdRole, "sheetId"},         {ContentRole, "content"},   {DialogFormRole, "dialogForm"},
          {DimsRole, "dims"},               {IsSheetRole, "isSheet"},   {ActiveRole, "active"},
          {EnableDragRole, "enableDrag"},   {HeightFactorRole, "heightFactor"},
          {ScrollableRole, "scrollable"}};
}

int SheetStack::push(QQmlComponent* content, Completion done, Options options, bool sheet, int parent) {
  Entry entry{++lastId_, parent, sheet, sheetFormFor(windowWidth_), true, content, std::move(options), std::move(done)};
  const int row = int(entries_.size());
  beginInsertRows({}, row, row);
  entries_.push_back(std::move(entry));
  endInsertRows();
  emit openCountChanged();
  return lastId_;
}

void SheetStack::popTop(std::optional<QVariant> result) {
  const int row = rowOf(top());
  if (row < 0) return;
  Entry& entry = entries_[size_t(row)];
  entry.active = false;
  Completion done = std::move(entry.done);
  const QModelIndex changed = index(row);
  emit dataChanged(changed, changed, {ActiveRole});
  emit openCountChanged();
  if (done) done(std::move(result));
}

int SheetStack::rowOf(int id) const {
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].id == id) return int(i);
  }
  return -1;
}

const SheetStack::Entry* SheetStack::find(int id) const {
  const int row = rowOf(id);
  return row < 0 ? nullptr : &entries_[size_t(row)];
}

SheetStack::Completion SheetStack::fromJs(const QJSValue& done) {
  if (!done.isCallable()) return {};
  return [done](std::optional<QVariant> result) { callJs(done, {jsValueOf(result)}); };
}

SheetStack::Options SheetStack::optionsFrom(const QVariantMap& options) {
  Options out;
  out.enableDrag = options.value(QStringLiteral("enableDrag"), true).toBool();
  out.scrollable = options.value(QStringLiteral("scrollable"), true).toBool();
  if (options.contains(QStringLiteral("heightFactor"))) out.heightFactor = options.value(QStringLiteral("heightFactor")).toDouble();
  out.properties = options.value(QStringLiteral("properties")).toMap();
  return out;
}

}  // namespace pylo
