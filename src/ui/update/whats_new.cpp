#include "ui/update/whats_new.h"

#include <QDebug>
#include <QFile>
#include <QPointer>
#include <QStringDecoder>

#include "core/util/timer_source.h"
#include "data/update/deadline.h"
#include "l10n/messages.h"
#include "ui/update/changelog_rows.h"

namespace pylo {
namespace {

constexpr std::chrono::milliseconds kReadLimit{8000};
constexpr std::chrono::milliseconds kVersionLimit{5000};

QString& changelogCache() {
  static QString text;
  return text;
}

void gaveUp(const QString& why) { qWarning().noquote() << QStringLiteral("Pylo: what's new read gave up: ") + why; }

QCoro::Task<AppVersion> loadVersion() { co_return co_await AppVersion::load(kVersionLimit); }

// The read's value, or the fallback after a failure or 8 s.
template <typename T>
QCoro::Task<T> boundedRead(QCoro::Task<T> read, T fallback, TimerSource& timers) {
  try {
    std::optional<T> value = co_await withinLimit(std::move(read), kReadLimit, timers);
    if (value) co_return std::move(*value);
    gaveUp(QStringLiteral("timed out"));
  } catch (const std::exception& e) {
    gaveUp(QString::fromUtf8(e.what()));
  } catch (...) {
    gaveUp(QStringLiteral("unknown error"));
  }
  co_return fallback;
}

}  // namespace

QString bundledChangelog() {
  QString& cached = changelogCache();
  if (!cached.isEmpty()) return cached;
  QFile asset(QStringLiteral(":/pylo/CHANGELOG.md"));
  if (!asset.open(QIODevice::ReadOnly)) {
    qWarning().noquote() << QStringLiteral("Pylo: could not read the bundled changelog: ") + asset.errorString();
    return {};
  }
  // Malformed sequences become replacement characters rather than failing the read.
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString text = utf8.decode(asset.readAll());
  if (!text.trimmed().isEmpty()) cached = text;
  return text;
}

QString versionFromChangelog(const QString& text) {
  for (const QString& line : text.split(u'\n'))
    if (line.startsWith(QLatin1String("## "))) return headingVersion(line.mid(3));
  return {};
}

QCoro::Task<WhatsNewNotes> resolveWhatsNew(WhatsNewSources sources) {
  TimerSource& timers = sources.timers ? *sources.timers : TimerSource::system();
  const QString changelog = sources.changelog ? sources.changelog() : QString();
  const AppVersion version =
      co_await boundedRead(sources.version ? sources.version() : loadVersion(), AppVersion{}, timers);
  WhatsNewNotes notes{{}, parseChangelog(changelog)};
  notes.thisVersion = versionBlocks(changelog, version.version);
  if (!notes.thisVersion.isEmpty()) co_return notes;
  if (!version.version.isEmpty() && sources.releaseNotes) {
    const QList<ReleaseNote> releases = co_await boundedRead(sources.releaseNotes(), QList<ReleaseNote>(), timers);
    for (const ReleaseNote& note : releases) {
      if (note.name != version.version || note.notes.isEmpty()) continue;
      notes.thisVersion = {{ChangelogBlockKind::version, note.name}};
      notes.thisVersion.append(parseChangelog(note.notes));
      co_return notes;
    }
  }
  notes.thisVersion = newestVersionBlocks(changelog);
  co_return notes;
}

WhatsNewSheetState::WhatsNewSheetState(std::function<L()> words, QString localeTag, QObject* parent)
    : QObject(parent), words_(std::move(words)), localeTag_(std::move(localeTag)) {}

QCoro::Task<> WhatsNewSheetState::load(QCoro::Task<WhatsNewNotes> notes) {
  const QPointer<WhatsNewSheetState> alive(this);
  WhatsNewNotes read;
  try {
    read = co_await std::move(notes);
  } catch (...) {
    // A read that failed shows as no notes.
  }
  if (alive) setNotes(std::move(read));
}

void WhatsNewSheetState::setNotes(WhatsNewNotes notes) {
  notes_ = std::move(notes);
  loading_ = false;
  emit changed();
}

QVariantList WhatsNewSheetState::rows() const { return loading_ ? QVariantList() : changelogRows(inUse(), localeTag_); }

bool WhatsNewSheetState::offersEarlier() const {
  return !loading_ && !showingAll_ && !notes_.thisVersion.isEmpty() && notes_.thisVersion.size() < notes_.all.size();
}

QString WhatsNewSheetState::title() const { return words_().upWhatsNew(); }

QString WhatsNewSheetState::unavailableText() const { return words_().abNotesUnavailable(); }

QString WhatsNewSheetState::englishNote() const {
  return words_().language() == l10n::Language::en ? QString() : words_().abNotesInEnglish();
}

QString WhatsNewSheetState::earlierLabel() const { return words_().abEarlierVersions(); }

void WhatsNewSheetState::showAll() {
  if (showingAll_) return;
  showingAll_ = true;
  emit changed();
}

WhatsNewCardState::WhatsNewCardState(WhatsNewCardInputs inputs, QObject* parent)
    : QObject(parent), inputs_(std::move(inputs)) {}

QCoro::Task<> WhatsNewCardState::start() {
  const QPointer<WhatsNewCardState> alive(this);
  const QString version = inputs_.newestVersion ? co_await inputs_.newestVersion() : QString();
  if (!alive || version.isEmpty()) co_return;
  if (inputs_.seen().isEmpty()) {
    // A first run has nothing new to tell: the version is only recorded.
    inputs_.noteSeen(version);
    co_return;
  }
  version_ = version;
  emit changed();
}

bool WhatsNewCardState::shown() const { return !version_.isEmpty() && version_ != inputs_.seen(); }

QString WhatsNewCardState::title() const { return inputs_.words().homeWhatsNewIn(version_); }

QString WhatsNewCardState::subtitle() const { return inputs_.words().homeWhatsNewSub(); }

QString WhatsNewCardState::dismissLabel() const { return inputs_.words().commonClose(); }

void WhatsNewCardState::markSeen() {
  if (version_.isEmpty()) return;
  inputs_.noteSeen(version_);
  emit changed();
}

void WhatsNewCardState::sheetClosed() { markSeen(); }

void WhatsNewCardState::dismiss() { markSeen(); }

}  // namespace pylo
