#include "state/library/marks_controller.h"

#include <QDebug>
#include <QPointer>
#include <chrono>
#include <cmath>

#include "core/storage/preferences.h"
#include "core/stores/preference_quarantine.h"
#include "core/stores/stored_json.h"
#include "core/util/timer_source.h"
#include "state/library/flush_at_quit.h"

namespace pylo {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
namespace json = boost::json;

namespace {

const QString kMarks = u"trackMarks"_s;
const QString kNormalize = u"normalizeLoudness"_s;
const QString kMode = u"normalizeMode"_s;
const QString kPreamp = u"loudnessPreamp"_s;

// An absent mark is 0; a present one must be a number.
bool readMark(const json::object& object, const char* key, qint64& out) {
  const json::value* member = object.if_contains(key);
  if (!member) return true;
  const std::optional<qint64> ms = jsonTruncatedInt(*member);
  if (!ms) return false;
  out = *ms;
  return true;
}

std::variant<OrderedMap<TrackMarks>, StoredValueError> decodeMarks(const QString& text) {
  auto decoded = parseStoredJson(text, scratchStorage());
  if (auto* error = std::get_if<StoredValueError>(&decoded)) return *error;
  const json::object* object = std::get<json::value>(decoded).if_object();
  if (!object) return StoredValueError::format(u"not a map"_s);
  OrderedMap<TrackMarks> marks;
  marks.reserve(qsizetype(object->size()));
  for (const auto& entry : *object) {
    const QString id = QString::fromUtf8(entry.key().data(), qsizetype(entry.key().size()));
    const json::object* fields = entry.value().if_object();
    if (!fields) return StoredValueError::state(u"marks for "_s + id);
    TrackMarks mark;
    if (!readMark(*fields, "s", mark.startMs) || !readMark(*fields, "e", mark.endMs) ||
        !readMark(*fields, "r", mark.resumeMs)) {
      return StoredValueError::type(u"mark"_s);
    }
    if (!mark.isEmpty()) marks.set(id, mark);
  }
  return marks;
}

}  // namespace

MarksController::MarksController(Preferences& preferences, TimerSource* timers, QObject* parent)
    : QObject(parent), prefs_(preferences), timers_(timers ? *timers : TimerSource::system()) {
  load();
  flushAtQuit(this, prefs_, [this] { flush(); });
}

MarksController::~MarksController() { flush(); }

void MarksController::load() {
  const std::optional<QString> stored = prefs_.getString(kMarks);
  if (!stored) return;
  auto decoded = decodeMarks(*stored);
  if (auto* error = std::get_if<StoredValueError>(&decoded)) {
    quarantineCorruptPref(prefs_, kMarks, *stored, *error);
    return;
  }
  marks_ = std::move(std::get<OrderedMap<TrackMarks>>(decoded));
}

TrackMarks MarksController::forTrack(const QString& id) const {
  const TrackMarks* marks = marks_.find(id);
  return marks ? *marks : TrackMarks{};
}

void MarksController::setTrim(const QString& id, std::optional<qint64> startMs, std::optional<qint64> endMs) {
  const TrackMarks changed = forTrack(id).copyWith(startMs, endMs);
  const TrackPtr track = trackLookup ? trackLookup(id) : nullptr;
  write(id, sanitizeTrim(changed, track ? track->durationMs : 0), false);
}

void MarksController::clearTrim(const QString& id) { write(id, forTrack(id).copyWith(0, 0), false); }

void MarksController::noteResume(const QString& id, qint64 ms) {
  const TrackMarks marks = forTrack(id);
  if (std::abs(marks.resumeMs - ms) < 5000) return;
  write(id, marks.copyWith(std::nullopt, std::nullopt, ms), true);
}

void MarksController::clearResume(const QString& id) {
  write(id, forTrack(id).copyWith(std::nullopt, std::nullopt, 0), true);
}

void MarksController::write(const QString& id, TrackMarks marks, bool quiet) {
  if (marks.isEmpty()) {
    marks_.remove(id);
  } else {
    marks_.set(id, marks);
  }
  scheduleSave();
  if (!quiet) notify();
}

void MarksController::scheduleSave() {
  if (saveTimer_ || disposed_) return;
  saveTimer_ = timers_.start(3s, [this] {
    saveTimer_.reset();
    saveNow();
  });
}

void MarksController::flush() {
  if (!saveTimer_) return;
  saveTimer_.reset();
  saveNow();
}

void MarksController::saveNow() {
  json::object object(scratchStorage());
  object.reserve(std::size_t(marks_.size()));
  for (const QString& id : marks_.keys()) {
    const TrackMarks& marks = marks_.at(id);
    json::object fields(object.storage());
    if (marks.startMs > 0) fields["s"] = marks.startMs;
    if (marks.endMs > 0) fields["e"] = marks.endMs;
    if (marks.resumeMs > 0) fields["r"] = marks.resumeMs;
    object[jsonString(id)] = std::move(fields);
  }
  prefs_.setString(kMarks, storedJsonText(object));
}

void MarksController::reload() {
  saveTimer_.reset();
  marks_.clear();
  load();
}

void MarksController::dispose() {
  flush();
  disposed_ = true;
}

void MarksController::notify() {
  if (!disposed_) emit changed();
}

bool MarksController::normalize() const { return prefs_.getBool(kNormalize).value_or(false); }

void MarksController::setNormalize(bool value) {
  prefs_.setBool(kNormalize, value);
  notify();
}

NormalizeMode MarksController::mode() const { return normalizeModeFromName(prefs_.getString(kMode)); }

void MarksController::setMode(NormalizeMode value) {
  prefs_.setString(kMode, normalizeModeName(value));
  notify();
}

double MarksController::preampDb() const { return prefs_.getDouble(kPreamp).value_or(0.0); }

void MarksController::setPreampDb(double value) {
  prefs_.setDouble(kPreamp, std::clamp(value, -12.0, 6.0));
  notify();
}

double MarksController::gainFor(const QString& id) {
  if (!normalize()) return 1.0;
  const auto cached = loudness_.constFind(id);
  if (cached == loudness_.constEnd()) {
    if (!measuring_.contains(id)) {
      measuring_.insert(id);
      measure(id);
    }
    return 1.0;
  }
  return loudnessFactor(*cached, mode(), preampDb());
}

QCoro::Task<> MarksController::measure(QString id) {
  const TrackPtr track = trackLookup ? trackLookup(id) : nullptr;
  if (!track || track->sourceId != u"local"_s || track->ref.isEmpty() || !loudnessReader) {
    loudness_.insert(id, Loudness{});
    measuring_.remove(id);
    co_return;
  }
  QPointer<MarksController> self(this);
  QCoro::Task<Expected<Loudness, QString>> reading = loudnessReader(*track);
  const Expected<Loudness, QString> read = co_await std::move(reading);
  if (!self) co_return;
  if (!read) qDebug().noquote() << u"Pylo: loudness read failed ("_s + read.error() + u")"_s;
  loudness_.insert(id, read ? *read : Loudness{});
  measuring_.remove(id);
  notify();
}

}  // namespace pylo
