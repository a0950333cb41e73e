#include "data/lyrics/lyrics_store.h"

#include <algorithm>

#include "core/async/workers.h"
#include "core/startup/crash_reports.h"
#include "core/storage/app_storage.h"

namespace pylo {

using namespace Qt::StringLiterals;

const QString LyricsStore::fileKey = u"lyrics.json"_s;

namespace {

constexpr int kMostAsideCopies = 20;

bool sameStamps(const LyricsList& current, const LyricLines& next) {
  if (!current || current->size() != next.size()) return false;
  for (qsizetype i = 0; i < next.size(); ++i) {
    if ((*current)[i].startMs != next[i].startMs) return false;
  }
  return true;
}

}  // namespace

LyricsStore::LyricsStore(AppStorage& storage, TimerSource& timers, QObject* parent)
    : QObject(parent), storage_(storage), timers_(timers) {
  saveChain_.complete({});
}

LyricsStore::~LyricsStore() { *alive_ = false; }

LyricsList LyricsStore::lyricsFor(const QString& trackId) const {
  const auto it = content_.songs.constFind(trackId);
  return it == content_.songs.cend() ? nullptr : it->lines;
}

std::optional<LyricsOrigin> LyricsStore::originFor(const QString& trackId) const {
  const auto it = content_.songs.constFind(trackId);
  if (it == content_.songs.cend()) return std::nullopt;
  return it->origin;
}

qint64 LyricsStore::offsetFor(const QString& trackId) const {
  const auto it = content_.songs.constFind(trackId);
  return it == content_.songs.cend() ? 0 : it->offsetMs;
}

QStringList LyricsStore::idsMatching(const QString& query) const {
  const QString needle = query.trimmed().toLower();
  QStringList ids;
  if (needle.isEmpty()) return ids;
  for (const QString& id : content_.order) {
    const StoredLyrics& song = content_.songs[id];
    const bool found = std::any_of(song.lines->begin(), song.lines->end(),
                                   [&needle](const LyricLine& line) { return line.text.toLower().contains(needle); });
    if (found) ids.append(id);
  }
  return ids;
}

void LyricsStore::setLyrics(const QString& trackId, const LyricLines& lines, LyricsOrigin origin) {
  if (disposed_) return;
  if (!loaded_) {
    early_.append([this, trackId, lines, origin] { applyLyrics(trackId, lines, origin); });
    return;
  }
  applyLyrics(trackId, lines, origin);
}

void LyricsStore::setOffset(const QString& trackId, qint64 ms) {
  if (disposed_) return;
  if (!loaded_) {
    early_.append([this, trackId, ms] { applyOffset(trackId, ms); });
    return;
  }
  applyOffset(trackId, ms);
}

void LyricsStore::applyLyrics(const QString& trackId, const LyricLines& lines, LyricsOrigin origin) {
  LyricLines kept;
  kept.reserve(lines.size());
  for (const LyricLine& line : lines) {
    if (!line.text.trimmed().isEmpty()) kept.append(line);
  }
  const auto it = content_.songs.find(trackId);
  const LyricsList current = it == content_.songs.end() ? nullptr : it->lines;
  const qint64 offset = sameStamps(current, kept) ? it->offsetMs : 0;
  if (kept.isEmpty()) {
    content_.songs.remove(trackId);
    content_.order.removeOne(trackId);
  } else {
    if (!current) content_.order.append(trackId);
    content_.songs.insert(trackId, StoredLyrics{std::make_shared<const LyricLines>(std::move(kept)), origin, offset});
  }
  scheduleSave();
  emit changed();
}

void LyricsStore::applyOffset(const QString& trackId, qint64 ms) {
  const auto it = content_.songs.find(trackId);
  if (it == content_.songs.end()) return;
  const qint64 offset = clampLyricsOffset(ms);
  if (offset == it->offsetMs) return;
  it->offsetMs = offset;
  scheduleSave();
  emit changed();
}

void LyricsStore::scheduleSave() {
  if (saveTimer_) return;
  saveTimer_ = timers_.start(saveDelay, [this] {
    saveTimer_.reset();
    QCoro::Task<> saving = save();
  });
}

QCoro::Task<> LyricsStore::save() {
  Done previous = saveChain_;
  Done mine;
  saveChain_ = mine;
  const std::shared_ptr<bool> alive = alive_;
  co_await previous;
  if (*alive) co_await saveNow();
  mine.complete({});
}

QCoro::Task<> LyricsStore::saveNow() {
  const auto written = co_await storage_.writeString(fileKey, lyricsFileText(content_));
  if (!written) qWarning("Pylo: lyrics save failed (%s)", qPrintable(written.error().message));
}

QCoro::Task<> LyricsStore::flush() {
  if (saveTimer_) {
    saveTimer_.reset();
    co_await save();
  } else {
    co_await Done(saveChain_);
  }
}

void LyricsStore::dispose() {
  QCoro::Task<> flushing = flush();
  disposed_ = true;
  disconnect(this, &LyricsStore::changed, nullptr, nullptr);
}

QCoro::Task<QString> LyricsStore::chooseFile() {
  const QString spare = fileKey + u".new"_s;
  const std::shared_ptr<bool> alive = alive_;
  const auto main = co_await storage_.exists(fileKey);
  if (!*alive || (main && *main)) co_return fileKey;
  const auto fallback = co_await storage_.exists(spare);
  if (fallback && *fallback) co_return spare;
  co_return fileKey;
}

QCoro::Task<> LyricsStore::load() {
  const std::shared_ptr<bool> alive = alive_;
  content_ = {};
  const QString key = co_await chooseFile();
  if (!*alive) co_return;
  const auto text = co_await storage_.readString(key);
  if (!*alive) co_return;
  if (!text) {
    co_await setAside(key, fileKey + u".corrupt"_s, true, text.error().message);
  } else if (*text) {
    WorkerResult<LyricsFileRead> read =
        co_await runOffUi([source = **text] { return readLyricsFile(source); }, u"lyrics-load"_s);
    if (!*alive) co_return;
    if (!read) {
      qWarning("Pylo: lyrics store not read (%s)", qPrintable(read.error().message));
    } else if (auto* content = std::get_if<LyricsFileContent>(&*read)) {
      content_ = std::move(*content);
    } else if (auto* newer = std::get_if<UnknownLyricsVersion>(&*read)) {
      // Another build's file: kept aside so that the fresh one written later loses nothing.
      qWarning("Pylo: lyrics file of another version set aside (v %s)", qPrintable(newer->version.left(20)));
      co_await setAside(key, fileKey + u".unknown-version"_s, false, QString());
    } else {
      co_await setAside(key, fileKey + u".corrupt"_s, true, std::get<StoredValueError>(*read).shape());
    }
  }
  if (!*alive) co_return;
  const bool first = !loaded_;
  loaded_ = true;
  if (first) {
    for (const std::function<void()>& change : std::exchange(early_, {})) change();
  }
  emit changed();
}

QCoro::Task<std::optional<QString>> LyricsStore::freeAsideKey(QString asideKey) {
  // An earlier set-aside copy is never replaced, and no bad file is dropped without a copy.
  const std::shared_ptr<bool> alive = alive_;
  for (int copy = 1; copy <= kMostAsideCopies; ++copy) {
    const QString candidate = copy == 1 ? asideKey : asideKey + u"."_s + QString::number(copy);
    const auto taken = co_await storage_.exists(candidate);
    if (!*alive || !taken) co_return std::nullopt;
    if (!*taken) co_return candidate;
  }
  co_return std::nullopt;
}

QCoro::Task<> LyricsStore::setAside(QString key, QString asideKey, bool report, QString shortForm) {
  const std::shared_ptr<bool> alive = alive_;
  if (report) qWarning("Pylo: lyrics store unreadable — quarantined (%s)", qPrintable(shortForm));
  const auto present = co_await storage_.exists(key);
  if (!*alive) co_return;
  const bool exists = present && *present;
  if (exists) {
    const std::optional<QString> aside = co_await freeAsideKey(asideKey);
    if (!*alive) co_return;
    if (!aside) {
      qWarning("Pylo: could not move %s aside (no free name for a copy)", qPrintable(key));
    } else if (const auto moved = co_await storage_.quarantine(key, *aside); !moved || !*moved) {
      qWarning("Pylo: could not move %s aside (%s)", qPrintable(key),
               moved ? "no copy was made" : qPrintable(moved.error().message));
    }
    if (!*alive) co_return;
  }
  if (!report) co_return;
  CrashReports::record(u"StateError: lyrics store corrupt, quarantined: "_s + shortForm, QString(), false);
  if (exists && onQuarantine) onQuarantine(fileKey);
}

}  // namespace pylo
