#include "data/listening/listen_log.h"

#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <variant>
#include <vector>

#include "core/async/workers.h"
#include "core/startup/crash_reports.h"
#include "core/storage/app_storage.h"
#include "core/stores/stored_json.h"
#include "data/listening/listen_json.h"

namespace pylo {

using namespace Qt::StringLiterals;
namespace json = boost::json;

namespace {

const QString kFolder = u"listen_log/"_s;
const QString kIndex = u"listen_log/index.json"_s;
const QString kRestore = u"listen_log.restore.json"_s;
const QString kOlder = u"listen_log.json"_s;
const QString kOlderLeftover = u"listen_log.json.new"_s;
// The most numbered set-aside copies of one file; past them the file stays where it is.
constexpr int kMostAsideCopies = 100;

using Decoded = std::variant<json::value, StoredValueError>;

std::vector<Decoded> decodeTexts(const QStringList& texts) {
  std::vector<Decoded> values;
  values.reserve(std::size_t(texts.size()));
  for (const QString& text : texts) values.push_back(parseStoredJson(text));
  return values;
}

// In one worker, so that a long history does not stall the UI thread.
QCoro::Task<std::vector<Decoded>> decodeAll(QStringList texts) {
  if (texts.isEmpty()) co_return {};
  auto decoded = co_await runOffUi([texts] { return decodeTexts(texts); }, u"listen-log-decode"_s);
  if (decoded) co_return std::move(*decoded);
  co_return decodeTexts(texts);
}

QString shapeOfValue(const json::value& value) {
  switch (value.kind()) {
    case json::kind::array: return u"List"_s;
    case json::kind::string: return u"String"_s;
    case json::kind::bool_: return u"bool"_s;
    case json::kind::null: return u"Null"_s;
    default: return u"num"_s;
  }
}

// The months of the file names directly in "listen_log": main files, and leftovers of an
// interrupted write standing in where the main file is missing.
QMap<QString, QString> monthKeys(const QStringList& keys, bool mainOnly) {
  static const QRegularExpression segment(uR"(^(\d{4}-\d{2})\.json(\.new)?$)"_s);
  QMap<QString, QString> main;
  QMap<QString, QString> leftovers;
  for (const QString& key : keys) {
    if (!key.startsWith(kFolder)) continue;
    const QString name = key.mid(kFolder.size());
    if (name.contains(u'/')) continue;
    const QRegularExpressionMatch match = segment.match(name);
    if (!match.hasMatch()) continue;
    (match.capturedLength(2) > 0 ? leftovers : main).insert(match.captured(1), key);
  }
  if (!mainOnly) {
    for (auto it = leftovers.cbegin(); it != leftovers.cend(); ++it) {
      if (!main.contains(it.key())) main.insert(it.key(), it.value());
    }
  }
  return main;
}

void absorb(ListenLogData& log, ListenLogData&& content) {
  for (const QString& key : content.days.keys()) log.days.set(key, content.days.at(key));
  log.sessions.append(std::move(content.sessions));
  log.plays.append(std::move(content.plays));
}

}  // namespace

QCoro::Task<> ListenLog::load() {
  const std::shared_ptr<bool> alive = alive_;
  saveTimer_.reset();
  co_await Done(saveChain_);
  if (!*alive) co_return;
  loaded_ = false;
  data_ = {};
  dirtyMonths_.clear();
  indexDirty_ = false;
  pendingImport_.reset();
  heldMonths_.clear();
  allHeld_ = false;

  std::optional<StorageError> failure = co_await readSegments();
  if (!*alive) co_return;
  if (!failure) {
    const auto restore = co_await storage_.exists(kRestore);
    if (!*alive) co_return;
    if (!restore) {
      failure = restore.error();
    } else if (*restore) {
      failure = co_await importFile(kRestore, kRestore + u".corrupt"_s, true);
    } else {
      QString older;
      for (const QString& key : {kOlder, kOlderLeftover}) {
        const auto found = co_await storage_.exists(key);
        if (!*alive) co_return;
        if (!found) {
          failure = found.error();
          break;
        }
        if (*found) {
          older = key;
          break;
        }
      }
      if (!failure && !older.isEmpty()) failure = co_await importFile(older, kOlder + u".corrupt"_s, false);
    }
    if (!*alive) co_return;
  }
  if (failure) qWarning("Pylo: listen log unreadable, starting fresh (%s)", qPrintable(failure->message));
  loaded_ = true;
  firstLoad_.complete({});
  emit changed();
}

QCoro::Task<std::optional<StorageError>> ListenLog::readSegments() {
  const std::shared_ptr<bool> alive = alive_;
  const auto listed = co_await storage_.list(kFolder);
  if (!*alive) co_return std::nullopt;
  if (!listed) {
    // What is on disk is unknown, so nothing of it may be written over.
    allHeld_ = true;
    co_return listed.error();
  }
  const QMap<QString, QString> files = monthKeys(*listed, false);
  QStringList months;
  QStringList texts;
  std::optional<StorageError> failure;
  for (auto it = files.cbegin(); it != files.cend(); ++it) {
    if (failure) {
      hold(it.key(), u"not read"_s);
      continue;
    }
    const auto text = co_await storage_.readString(it.value());
    if (!*alive) co_return std::nullopt;
    if (!text) {
      failure = text.error();
      hold(it.key(), text.error().message);
      continue;
    }
    months.append(it.key());
    texts.append(text->value_or(QString()));
  }
  const std::vector<Decoded> decoded = co_await decodeAll(texts);
  if (!*alive) co_return std::nullopt;
  for (qsizetype i = 0; i < months.size(); ++i) {
    const QString& month = months[i];
    const QString key = files.value(month);
    const QString aside = kFolder + month + u".json.corrupt"_s;
    QString problem;
    if (const auto* error = std::get_if<StoredValueError>(&decoded[std::size_t(i)])) {
      problem = error->shape();
    } else if (const json::value& value = std::get<json::value>(decoded[std::size_t(i)]); !value.is_object()) {
      problem = shapeOfValue(value);
    } else if (!isKnownListenVersion(value.get_object())) {
      hold(month, u"written by a newer version"_s);
      continue;
    } else if (auto content = readListenContent(value.get_object()); !content) {
      problem = content.error().shape();
    } else {
      absorb(data_, std::move(*content));
      continue;
    }
    const bool setAside = co_await quarantine(key, aside, problem);
    if (!*alive) co_return std::nullopt;
    if (!setAside) hold(month, u"unreadable and still in place"_s);
  }
  if (!failure) failure = co_await readIndex();
  if (!*alive) co_return std::nullopt;
  listen_edits::sortLists(data_);
  co_return failure;
}

QCoro::Task<std::optional<StorageError>> ListenLog::readIndex() {
  const auto text = co_await storage_.readString(kIndex);
  if (!text) co_return text.error();
  if (*text) data_.playsTrimmed = jsonFlag(parseStoredObjectOrEmpty(*text), "playsTrimmed");
  co_return std::nullopt;
}

QCoro::Task<std::optional<StorageError>> ListenLog::importFile(QString key, QString asideKey, bool replace) {
  const std::shared_ptr<bool> alive = alive_;
  const auto read = co_await storage_.readString(key);
  if (!*alive) co_return std::nullopt;
  if (!read) co_return read.error();
  const QString text = read->value_or(QString());
  const std::vector<Decoded> decoded = co_await decodeAll({text});
  if (!*alive) co_return std::nullopt;
  QString problem;
  ListenLogData imported;
  if (const auto* error = std::get_if<StoredValueError>(&decoded.front())) {
    problem = error->shape();
  } else if (const json::value& value = std::get<json::value>(decoded.front()); !value.is_object()) {
    problem = StoredValueError::format(u"not a map"_s).shape();
  } else if (!isKnownListenVersion(value.get_object())) {
    problem = StoredValueError::format(u"unknown version "_s + listenVersionText(value.get_object())).shape();
  } else if (auto content = readListenContent(value.get_object()); !content) {
    problem = content.error().shape();
  } else {
    imported = std::move(*content);
    imported.playsTrimmed = jsonFlag(value.get_object(), "playsTrimmed");
  }
  if (!problem.isEmpty()) {
    co_await quarantine(key, asideKey, problem);
    co_return std::nullopt;
  }
  listen_edits::sortLists(imported);
  ListenDirt dirt;
  if (replace) {
    dirt.months = listen_edits::monthsOf(data_);
    dirt.months.unite(listen_edits::monthsOf(imported));
    dirt.index = true;
    data_ = std::move(imported);
    markDirty(dirt);
    // Months on disk that the restored log lacks are deleted by the save.
    if (auto failure = co_await markOnDiskDirty()) co_return failure;
    if (!*alive) co_return std::nullopt;
  } else {
    listen_edits::mergeNewer(data_, imported, dirt);
    markDirty(dirt);
  }
  pendingImport_ = PendingImport{key, text.size(), qHash(text)};
  co_await save();
  co_return std::nullopt;
}

QCoro::Task<std::optional<StorageError>> ListenLog::markOnDiskDirty() {
  const auto listed = co_await storage_.list(kFolder);
  if (!listed) co_return listed.error();
  ListenDirt dirt;
  for (const QString& month : monthKeys(*listed, true).keys()) dirt.months.insert(month);
  markDirty(dirt);
  co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> ListenLog::freeAsideKey(QString asideKey) {
  // An earlier set-aside copy is never replaced, and no bad file is dropped without a copy:
  // a later one gets the next free numbered name.
  for (int copy = 1; copy <= kMostAsideCopies; ++copy) {
    const QString candidate = copy == 1 ? asideKey : asideKey + u"."_s + QString::number(copy);
    const auto taken = co_await storage_.exists(candidate);
    if (!taken) co_return std::nullopt;
    if (!*taken) co_return candidate;
  }
  co_return std::nullopt;
}

QCoro::Task<bool> ListenLog::quarantine(QString key, QString asideKey, QString shortForm) {
  const std::shared_ptr<bool> alive = alive_;
  const std::optional<QString> aside = co_await freeAsideKey(asideKey);
  if (!*alive) co_return false;
  bool setAside = false;
  if (!aside) {
    qWarning("Pylo: could not move %s aside (no free name for a copy)", qPrintable(key));
  } else {
    const auto moved = co_await storage_.quarantine(key, *aside);
    if (!*alive) co_return false;
    if (!moved) {
      qWarning("Pylo: could not move %s aside (%s)", qPrintable(key), qPrintable(moved.error().message));
    } else if (!*moved) {
      qWarning("Pylo: could not move %s aside (no copy was made)", qPrintable(key));
    } else {
      setAside = true;
    }
  }
  qWarning("Pylo: listen log unreadable — quarantined (%s)", qPrintable(shortForm));
  CrashReports::record(u"StateError: listen log corrupt, quarantined: "_s + shortForm, QString(), false);
  if (onQuarantine) onQuarantine(storeName);
  co_return setAside;
}

QCoro::Task<> ListenLog::retireImport() {
  if (!pendingImport_) co_return;
  const PendingImport pending = *std::exchange(pendingImport_, std::nullopt);
  const std::shared_ptr<bool> alive = alive_;
  const auto fail = [&pending](const StorageError& error) {
    qWarning("Pylo: could not retire %s (%s)", qPrintable(pending.key), qPrintable(error.message));
  };
  const auto now = co_await storage_.readString(pending.key);
  if (!*alive) co_return;
  if (!now) co_return fail(now.error());
  if (*now) {
    // Changed since it was taken in: it stays, and the next load takes it in again.
    if ((*now)->size() != pending.length || qHash(**now) != pending.hash) co_return;
    if (const auto removed = co_await storage_.remove(pending.key); !removed) co_return fail(removed.error());
    if (!*alive) co_return;
  }
  for (const QString& key : {kOlder, kOlderLeftover}) {
    const auto removed = co_await storage_.remove(key);
    if (!*alive) co_return;
    if (!removed) co_return fail(removed.error());
  }
}

}  // namespace pylo
