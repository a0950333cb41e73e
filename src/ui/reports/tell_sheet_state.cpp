#include "ui/reports/tell_sheet_state.h"

#include <QPointer>

#include "core/text/formatting.h"
#include "l10n/messages.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

DevReport devReportOf(const FailureReport& failure) {
  DevReport report;
  report.area = failure.area;
  report.tried = failure.where;
  report.code = failure.code;
  report.message = failure.detail;
  report.topic = failure.topic == u"idea" ? DevTopic::idea : DevTopic::bug;
  return report;
}

}  // namespace

QString tellDevelopersLine(FilePlan plan) {
  const L& l = L::of();
  switch (plan) {
    case FilePlan::attach: return l.tdLineWithSong();
    case FilePlan::cloud: return l.tdLineCloud();
    case FilePlan::tooBig: return l.tdLineTooBig();
    case FilePlan::none:
    case FilePlan::unreadable:
    case FilePlan::declinedOnMobile: return l.tdLineNoSong();
  }
  return l.tdLineNoSong();
}

QString tellResultMessage(DevSendResult result, bool hadSong) {
  const L& l = L::of();
  switch (result) {
    case DevSendResult::sent: return l.tdSent();
    case DevSendResult::sentWithoutFile: return hadSong ? l.tdSentNoFile() : l.tdSentNoShot();
    case DevSendResult::rateLimited: return l.tdLimited();
    case DevSendResult::notSignedIn:
    case DevSendResult::failed: return l.tdFailed();
  }
  return l.tdFailed();
}

TellSheetState::TellSheetState(TellSheetInputs inputs, QObject* parent)
    : QObject(parent), inputs_(std::move(inputs)) {
  if (inputs_.report) {
    topic_ = DevTopic::bug;
    shotOn_ = true;
  }
}

QCoro::Task<> TellSheetState::load() {
  QPointer<TellSheetState> self(this);
  if (inputs_.track)
    song_ = reportSongWithSize(*inputs_.track);
  const auto envOf = inputs_.env;
  const DevReportEnv env = co_await envOf();
  if (!self) co_return;
  env_ = env;
  ready_ = true;
  emit changed();
}

bool TellSheetState::canSend() const {
  if (sending_ || !ready_ || !inputs_.signedIn) return false;
  return inputs_.report.has_value() || !note_.trimmed().isEmpty();
}

QString TellSheetState::shotSource() const {
  if (!inputs_.shot) return {};
  return u"data:image/png;base64,"_s + QString::fromLatin1(inputs_.shot->toBase64());
}

QString TellSheetState::title() const {
  const L& l = L::of();
  if (inputs_.report || !topic_) return l.tdButton();
  return *topic_ == DevTopic::idea ? l.tdIdea() : l.tdBug();
}

QString TellSheetState::intro() const { return topic_ ? L::of().tdIntro() : L::of().tdChooseIntro(); }

QString TellSheetState::noteLabel() const {
  const L& l = L::of();
  if (inputs_.report) return l.tdNoteAdd();
  return topic_ == DevTopic::idea ? l.tdNoteIdea() : l.tdNoteBug();
}

QString TellSheetState::noteHint() const {
  return topic_ == DevTopic::idea ? L::of().tdNoteIdeaHint() : L::of().tdNoteBugHint();
}

QString TellSheetState::tried() const { return inputs_.report ? inputs_.report->where : QString(); }

QString TellSheetState::wrong() const {
  if (!inputs_.report) return {};
  QStringList lines;
  if (!inputs_.report->code.isEmpty()) lines << inputs_.report->code;
  const QString detail = scrubDetail(inputs_.report->detail);
  if (!detail.isEmpty()) lines << detail;
  return lines.join(u'\n');
}

QString TellSheetState::songFact() const {
  if (!song_) return {};
  QStringList lines{song_->title, song_->artist, song_->album};
  QString file = song_->format;
  if (song_->size && *song_->size > 0) file += u" \u00B7 "_s + fmtBytes(*song_->size);
  lines << file;
  if (planBeforeAsking() == FilePlan::cloud) lines << song_->cloudId.value_or(QString());
  lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
  return lines.join(u'\n');
}

QString TellSheetState::sendLine() const {
  const L& l = L::of();
  QString line = inputs_.report ? tellDevelopersLine(planBeforeAsking())
                                : (topic_ == DevTopic::idea ? l.tdLineIdea() : l.tdLineBug());
  if (inputs_.shot && shotOn_) line += u' ' + l.tdLineShot();
  return line;
}

void TellSheetState::chooseTopic(const QString& name) {
  if (inputs_.report) return;
  topic_ = name == u"idea" ? DevTopic::idea : DevTopic::bug;
  shotOn_ = *topic_ == DevTopic::bug;
  emit changed();
}

void TellSheetState::toggleShot() {
  shotOn_ = !shotOn_;
  emit changed();
}

void TellSheetState::setNote(const QString& note) {
  if (note == note_) return;
  note_ = note;
  emit changed();
}

DevReport TellSheetState::finalReport() const {
  DevReport report;
  if (inputs_.report) {
    report = devReportOf(*inputs_.report);
    report.song = song_;
  } else {
    report.area = topic_ == DevTopic::idea ? u"idea"_s : u"userReport"_s;
    report.topic = topic_.value_or(DevTopic::bug);
  }
  report.note = note_;
  return report;
}

void TellSheetState::send() {
  if (!canSend()) return;
  sendNow();
}

QCoro::Task<> TellSheetState::sendNow() {
  QPointer<TellSheetState> self(this);
  sending_ = true;
  emit changed();
  // Copies: the sheet may close while a step is awaited.
  const TellSheetInputs inputs = inputs_;
  const bool unmetered = inputs.unmetered ? co_await inputs.unmetered() : true;
  if (!self) co_return;
  const std::optional<FilePlan> plan = co_await planFile(song_, inputs.askMetered, unmetered);
  if (!self) co_return;
  if (!plan) {
    sending_ = false;
    emit changed();
    co_return;
  }
  const std::optional<QByteArray> shot = shotOn_ ? inputs.shot : std::nullopt;
  const DevSendResult result = co_await inputs.send(finalReport(), *plan, shot);
  if (!self) co_return;
  emit finished(QVariant(int(result)));
}

void TellSheetState::copyToForm() {
  if (inputs_.copyToForm) inputs_.copyToForm(reportText(finalReport(), env_));
  emit finished(QVariant());
}

}  // namespace pylo
