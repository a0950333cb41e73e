#include "data/tools/tools_history_store.h"

#include <QRegularExpression>
#include <algorithm>

#include <boost/json/parse.hpp>

#include "core/json/json_writer.h"

namespace pylo {

using namespace Qt::StringLiterals;
namespace json = boost::json;

namespace {

const QStringList passNames = {u"repair"_s, u"covers"_s, u"tags"_s, u"duplicates"_s};
const QStringList changeNames = {u"repaired"_s, u"restored"_s, u"coverAdded"_s,
                                 u"tagsFilled"_s, u"duplicateDeleted"_s, u"failed"_s};
const QStringList cloudNames = {u"none"_s, u"too"_s, u"only"_s};

QString textOf(const json::value* value) {
  if (!value) return {};
  if (value->is_string()) return fromJsonString(value->as_string());
  if (value->is_null()) return u"null"_s;
  return QString::fromStdString(writeJson(*value));
}

std::optional<qint64> integerOf(const json::value* value) {
  if (!value) return std::nullopt;
  if (value->is_int64()) return value->as_int64();
  if (value->is_uint64() && value->as_uint64() <= quint64(std::numeric_limits<qint64>::max()))
    return qint64(value->as_uint64());
  return std::nullopt;
}

}  // namespace

QString historyPassName(HistoryPass pass) { return passNames[int(pass)]; }
QString historyChangeName(HistoryChange change) { return changeNames[int(change)]; }

json::value HistoryEntry::toJson() const {
  json::object o;
  o["t"] = time;
  o["r"] = run;
  o["p"] = toJsonString(historyPassName(pass));
  o["c"] = toJsonString(historyChangeName(change));
  o["n"] = toJsonString(title);
  if (!artist.isEmpty()) o["a"] = toJsonString(artist);
  if (!file.isEmpty()) o["f"] = toJsonString(file);
  if (detail) o["d"] = toJsonString(*detail);
  if (fault) o["x"] = toJsonString(*fault);
  if (!fields.isEmpty()) {
    json::object v;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) v[it.key().toStdString()] = toJsonString(it.value());
    o["v"] = std::move(v);
  }
  if (bySound) o["s"] = 1;
  if (cloud != HistoryCloud::none) o["k"] = toJsonString(cloudNames[int(cloud)]);
  return o;
}

std::optional<HistoryEntry> HistoryEntry::fromJson(const json::value& value) {
  if (!value.is_object()) return std::nullopt;
  const json::object& o = value.as_object();
  const auto t = integerOf(o.if_contains("t"));
  const auto r = integerOf(o.if_contains("r"));
  const json::value* p = o.if_contains("p");
  const json::value* c = o.if_contains("c");
  if (!t || !r || !p || !c || !p->is_string() || !c->is_string()) return std::nullopt;
  const qsizetype pass = passNames.indexOf(fromJsonString(p->as_string()));
  const qsizetype change = changeNames.indexOf(fromJsonString(c->as_string()));
  if (pass < 0 || change < 0) return std::nullopt;
  HistoryEntry e;
  e.time = *t;
  e.run = *r;
  e.pass = HistoryPass(pass);
  e.change = HistoryChange(change);
  e.title = textOf(o.if_contains("n"));
  e.artist = textOf(o.if_contains("a"));
  e.file = textOf(o.if_contains("f"));
  for (const auto& [key, target] : {std::pair{"d", &e.detail}, std::pair{"x", &e.fault}}) {
    const json::value* text = o.if_contains(key);
    if (!text) continue;
    if (!text->is_string()) return std::nullopt;
    *target = fromJsonString(text->as_string());
  }
  if (const json::value* v = o.if_contains("v"); v && v->is_object())
    for (const auto& field : v->as_object())
      e.fields.insert(QString::fromUtf8(field.key().data(), qsizetype(field.key().size())), textOf(&field.value()));
  if (const auto s = integerOf(o.if_contains("s")); s && *s == 1) e.bySound = true;
  if (const json::value* k = o.if_contains("k"); k && k->is_string()) {
    const qsizetype cloud = cloudNames.indexOf(fromJsonString(k->as_string()));
    if (cloud >= 0) e.cloud = HistoryCloud(cloud);
  }
  return e;
}

QList<HistoryEntry> trimHistory(QList<HistoryEntry> rows, qint64 nowMs) {
  const qint64 oldest = nowMs - kHistoryMaxAgeMs;
  rows.removeIf([oldest](const HistoryEntry& row) { return row.time < oldest; });
  if (rows.size() > kHistoryMaxRows) rows = rows.mid(rows.size() - kHistoryMaxRows);
  return rows;
}

QString historyText(const QList<HistoryEntry>& rows) {
  QString text;
  for (const HistoryEntry& row : rows) text += QString::fromUtf8(writeJsonBytes(row.toJson())) + u'\n';
  return text;
}

QList<HistoryEntry> parseHistory(const QString& text) {
  static const QRegularExpression lineBreak(u"\r\n|\n|\r"_s);
  QList<HistoryEntry> rows;
  for (const QString& line : text.split(lineBreak)) {
    if (line.trimmed().isEmpty()) continue;
    boost::system::error_code error;
    const QByteArray utf8 = line.toUtf8();
    const json::value value = json::parse(std::string_view(utf8.constData(), size_t(utf8.size())), error);
    if (error) continue;
    if (std::optional<HistoryEntry> row = HistoryEntry::fromJson(value)) rows.append(std::move(*row));
  }
  return rows;
}

QCoro::Task<> ToolsHistoryStore::waitTurn(Done mine) {
  const std::optional<Done> previous = std::exchange(last_, mine);
  if (previous) co_await *previous;
}

QCoro::Task<HistoryResult<QList<HistoryEntry>>> ToolsHistoryStore::read() {
  const StorageResult<std::optional<QString>> text = co_await storage_.readString(kKey);
  if (!text) co_return Unexpected{text.error()};
  co_return *text ? parseHistory(**text) : QList<HistoryEntry>();
}

QCoro::Task<HistoryResult<>> ToolsHistoryStore::write(QList<HistoryEntry> rows) {
  if (rows.isEmpty()) co_return co_await storage_.remove(kKey);
  co_return co_await storage_.writeString(kKey, historyText(rows));
}

namespace {

// Ends a store turn however the operation leaves.
struct TurnEnd {
  Done done;
  ~TurnEnd() { done.complete({}); }
};

}  // namespace

QCoro::Task<HistoryResult<>> ToolsHistoryStore::append(QList<HistoryEntry> rows, qint64 nowMs) {
  if (rows.isEmpty()) co_return HistoryResult<>();
  Done mine;
  TurnEnd end{mine};
  co_await waitTurn(mine);
  HistoryResult<QList<HistoryEntry>> stored = co_await read();
  if (!stored) co_return Unexpected{stored.error()};
  QList<HistoryEntry> all = *stored;
  all.append(rows);
  co_return co_await write(trimHistory(std::move(all), nowMs));
}

QCoro::Task<HistoryResult<QList<HistoryEntry>>> ToolsHistoryStore::load() {
  Done mine;
  TurnEnd end{mine};
  co_await waitTurn(mine);
  co_return co_await read();
}

QCoro::Task<HistoryResult<bool>> ToolsHistoryStore::mark(qint64 run, QString file) {
  Done mine;
  TurnEnd end{mine};
  co_await waitTurn(mine);
  HistoryResult<QList<HistoryEntry>> stored = co_await read();
  if (!stored) co_return Unexpected{stored.error()};
  QList<HistoryEntry> rows = *stored;
  bool changed = false;
  for (HistoryEntry& row : rows) {
    if (row.run != run || row.file != file || row.change == HistoryChange::failed || row.cloud == HistoryCloud::too)
      continue;
    row.cloud = HistoryCloud::too;
    changed = true;
  }
  if (!changed) co_return false;
  const HistoryResult<> written = co_await write(rows);
  if (!written) co_return Unexpected{written.error()};
  co_return true;
}

QCoro::Task<HistoryResult<>> ToolsHistoryStore::clear() {
  Done mine;
  TurnEnd end{mine};
  co_await waitTurn(mine);
  co_return co_await storage_.remove(kKey);
}

QCoro::Task<HistoryResult<qint64>> ToolsHistoryStore::sizeBytes() {
  Done mine;
  TurnEnd end{mine};
  co_await waitTurn(mine);
  const StorageResult<std::optional<QByteArray>> bytes = co_await storage_.readBytes(kKey);
  if (!bytes) co_return Unexpected{bytes.error()};
  co_return *bytes ? qint64((*bytes)->size()) : qint64(0);
}

}  // namespace pylo
