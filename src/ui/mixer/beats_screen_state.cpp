#include "ui/mixer/beats_screen_state.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "core/async/workers.h"
#include "data/beats/beat_store.h"
#include "domain/beats/beat_render.h"
#include "l10n/messages.h"
#include "state/mixer/beat_export.h"
#include "state/mixer/mixer_controller.h"

namespace pylo {
namespace {

const QChar wordJoiner(0x2060);

QString builtInWord(const QString& id) {
  const L& l = L::of();
  if (id == u"kick") return l.btPadKick();
  if (id == u"snare") return l.btPadSnare();
  if (id == u"hat") return l.btPadHat();
  if (id == u"openhat") return l.btPadOpenHat();
  if (id == u"clap") return l.btPadClap();
  if (id == u"tom") return l.btPadTom();
  if (id == u"rim") return l.btPadRim();
  if (id == u"cowbell") return l.btPadCowbell();
  return {};
}

}  // namespace

QString padDisplay(const Pad& pad) {
  if (pad.custom()) return pad.label;
  const QString word = builtInWord(pad.id);
  return word.isEmpty() ? pad.label : word;
}

QString beatFileName(int bpm, const QDateTime& time) {
  QString name = L::of().btFileName(bpm, beatStamp(time)).remove(wordJoiner) + QStringLiteral(".wav");
  return name.replace(u' ', u'_');
}

QString suggestedPadName(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  return name.section(u'.', 0, 0).left(BeatStore::maxPadLabelLength);
}

QString padExtension(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  const qsizetype dot = name.lastIndexOf(u'.');
  return dot < 0 ? QStringLiteral("wav") : name.mid(dot + 1).toLower();
}

int padGridColumns(double width, double widestText) {
  int columns = std::clamp(int(width / 110), 3, 6);
  while (columns > 2 && (width - (columns - 1) * 8) / columns - 16 < widestText) --columns;
  return columns;
}

BeatsScreenState::BeatsScreenState(MixerController& mixer, BeatsPorts ports, QObject* parent)
    : QObject(parent), mixer_(&mixer), ports_(std::move(ports)) {
  connect(&mixer, &MixerController::changed, this, [this] { refresh(); });
  refresh();
  QCoro::Task<> opening = mixer.open();
}

BeatsScreenState::~BeatsScreenState() {
  if (mixer_) QCoro::Task<> closing = mixer_->close();
}

bool BeatsScreenState::ready() const { return mixer_ && mixer_->ready(); }
bool BeatsScreenState::unavailable() const { return mixer_ && mixer_->unavailable(); }
int BeatsScreenState::bpm() const { return mixer_ ? mixer_->bpm() : 120; }
int BeatsScreenState::sliderBpm() const { return std::clamp(bpm(), 60, 200); }
bool BeatsScreenState::running() const { return mixer_ && mixer_->running(); }
int BeatsScreenState::playingStep() const {
  return mixer_ && mixer_->running() ? mixer_->playingStep().value_or(-1) : -1;
}
int BeatsScreenState::pulseMs() const { return int(4 * stepDuration(bpm()).count() / 1000); }
bool BeatsScreenState::patternEmpty() const { return !mixer_ || mixer_->pattern().isEmpty(); }
QString BeatsScreenState::playLabel() const { return running() ? L::of().a11yStop() : L::of().commonPlay(); }

std::optional<Pad> BeatsScreenState::padOf(const QString& id) const {
  if (!mixer_) return std::nullopt;
  for (const Pad& pad : mixer_->pads())
    if (pad.id == id) return pad;
  return std::nullopt;
}

QString BeatsScreenState::padName(const QString& id) const {
  const std::optional<Pad> pad = padOf(id);
  return pad ? padDisplay(*pad) : QString();
}

void BeatsScreenState::refresh(bool words) {
  QVariantList pads = padsNow();
  if (words || pads != pads_) {
    pads_ = std::move(pads);
    emit padsChanged();
  }
  QVariantList rows = rowsNow();
  if (words || rows != rows_) {
    rows_ = std::move(rows);
    emit rowsChanged();
  }
  if (mixer_) {
    boost::json::object pattern = mixer_->pattern().toJson();
    if (pattern != shownPattern_) {
      shownPattern_ = std::move(pattern);
      ++revision_;
      emit patternChanged();
    }
  }
  if (const int step = playingStep(); step != step_) {
    step_ = step;
    emit stepChanged();
  }
  emit changed();
}

bool BeatsScreenState::sounded(const QString& id) const {
  const int step = playingStep();
  if (!mixer_ || step < 0 || (mixer_->ready() && !mixer_->padSourceLoaded(id))) return false;
  return mixer_->pattern().isOn(id, step);
}

QVariantList BeatsScreenState::padsNow() const {
  QVariantList out;
  if (!mixer_) return out;
  for (const Pad& pad : mixer_->pads()) {
    const bool silent = mixer_->ready() && !mixer_->padLoaded(pad);
    const int inLoop = mixer_->pattern().stepsOn(pad.id);
    QString kind = silent ? QStringLiteral("missing") : inLoop > 0 ? QStringLiteral("loop") : QStringLiteral("tap");
    QString caption = silent ? L::of().btMissing() : inLoop > 0 ? L::of().btInLoop(inLoop) : L::of().btTapToHear();
    out.append(QVariantMap{{QStringLiteral("id"), pad.id},
                           {QStringLiteral("label"), padDisplay(pad)},
                           {QStringLiteral("silent"), silent},
                           {QStringLiteral("caption"), caption},
                           {QStringLiteral("captionKind"), kind},
                           {QStringLiteral("used"), inLoop > 0},
                           {QStringLiteral("custom"), pad.custom()}});
  }
  return out;
}

QVariantList BeatsScreenState::rowsNow() const {
  QVariantList out;
  if (!mixer_) return out;
  for (const Pad& pad : mixer_->pads())
    out.append(QVariantMap{{QStringLiteral("id"), pad.id}, {QStringLiteral("label"), padDisplay(pad)}});
  return out;
}

bool BeatsScreenState::isOn(const QString& id, int step) const { return mixer_ && mixer_->pattern().isOn(id, step); }

bool BeatsScreenState::rowLive(const QString& id) const { return mixer_ && mixer_->pattern().rowLive(id); }

QString BeatsScreenState::loopHeading() const {
  if (patternEmpty()) return L::of().btTapSquare();
  return L::of().btSoundsPlaying(mixer_->pattern().liveRows(), mixer_->pads().size());
}

QString BeatsScreenState::saveSummary() const {
  if (patternEmpty()) return L::of().btLoopEmpty();
  return L::of().btSoundsAtBpm(mixer_->pattern().liveRows(), bpm());
}

QVariantList BeatsScreenState::savedBeats() const {
  QVariantList out;
  if (!mixer_) return out;
  for (const SavedBeat& beat : mixer_->savedBeats())
    out.append(QVariantMap{{QStringLiteral("name"), beat.name}, {QStringLiteral("bpmText"), L::of().btBpmValue(beat.bpm)}});
  return out;
}

void BeatsScreenState::hit(const QString& id) {
  if (mixer_) mixer_->hitId(id);
}

void BeatsScreenState::toggleStep(const QString& id, int step) {
  if (mixer_) mixer_->toggleStep(id, step);
}

QString BeatsScreenState::stepLabel(const QString& id, int step) const {
  return L::of().a11yBeatStep(padName(id), step + 1);
}

void BeatsScreenState::toggleSequencer() {
  if (mixer_) mixer_->toggleSequencer();
}

void BeatsScreenState::setBpm(double bpm) {
  if (mixer_) mixer_->setBpm(int(std::lround(bpm)));
}

void BeatsScreenState::loadBeat(int index) {
  if (!mixer_) return;
  const QList<SavedBeat> beats = mixer_->savedBeats();
  if (index < 0 || index >= beats.size()) return;
  mixer_->loadBeat(beats[index]);
  if (ports_.toast) ports_.toast(L::of().btLoadedBeat(beats[index].name));
}

void BeatsScreenState::deleteBeat(int index) {
  if (!mixer_) return;
  const QList<SavedBeat> beats = mixer_->savedBeats();
  if (index < 0 || index >= beats.size()) return;
  QCoro::Task<> deleting = mixer_->deleteBeat(beats[index].name);
}

QCoro::Task<> BeatsScreenState::askToClear() {
  QPointer<BeatsScreenState> self(this);
  if (patternEmpty() || !ports_.confirm) co_return;
  const bool yes = co_await ports_.confirm(L::of().cmnClearTheLoop(), L::of().btClearBody(), L::of().btClearIt());
  if (!self || !yes || !mixer_) co_return;
  mixer_->clearPattern();
}

QCoro::Task<> BeatsScreenState::keepInPylo() {
  QPointer<BeatsScreenState> self(this);
  if (patternEmpty() || !ports_.prompt) co_return;
  const std::optional<QString> name =
      co_await ports_.prompt(L::of().btNameBeat(), L::of().commonSave(), L::of().btNameBeatHint(), QString(), 0);
  if (!self || !name || !mixer_) co_return;
  const bool saved = co_await mixer_->saveBeat(*name);
  if (!self || !ports_.toast) co_return;
  ports_.toast(saved ? L::of().btSavedBeat(*name) : L::of().errSaveBeat());
}

QCoro::Task<> BeatsScreenState::exportBeat() {
  QPointer<BeatsScreenState> self(this);
  if (!mixer_ || patternEmpty()) co_return;
  BeatRenderInput input;
  input.pads = mixer_->pads();
  for (const Pad& pad : input.pads) input.labels.insert(pad.id, padDisplay(pad));
  input.pattern = mixer_->pattern();
  input.bpm = mixer_->bpm();
  input.folder = ports_.folder ? ports_.folder() : QString();
  input.fileName = beatFileName(input.bpm, ports_.now ? ports_.now() : QDateTime::currentDateTime());
  if (ports_.toast) ports_.toast(L::of().toastRenderingBeat());
  WorkerResult<Expected<BeatRendered, QString>> rendered =
      co_await runOffUi([input] { return renderBeatFile(input); }, QStringLiteral("beat render"));
  if (!self) co_return;
  QString error;
  if (!rendered)
    error = rendered.error().message;
  else if (!*rendered)
    error = rendered->error();
  std::optional<QString> shareError;
  if (error.isEmpty() && ports_.share) {
    shareError = co_await ports_.share((*rendered)->path, L::of().btBeatFromPylo());
    if (!self) co_return;
  }
  if (!error.isEmpty() || shareError) {
    qWarning("Pylo: beat export failed (%s)", qPrintable(error.isEmpty() ? *shareError : error));
    if (ports_.failure)
      ports_.failure(L::of().errSaveBeat(), error.isEmpty() ? *shareError : error, [self] {
        if (self) self->exportAudio();
      });
    co_return;
  }
  QString done = L::of().btReadyToSave();
  if (!(*rendered)->skipped.isEmpty()) done += QStringLiteral(". ") + L::of().btSkippedPads((*rendered)->skipped.join(u", "));
  if (ports_.toast) ports_.toast(done);
}

QCoro::Task<> BeatsScreenState::importPadSound() {
  QPointer<BeatsScreenState> self(this);
  if (!ports_.pickSound || !ports_.prompt) co_return;
  const QString path = co_await ports_.pickSound();
  if (!self || path.isEmpty()) co_return;
  const std::optional<QString> name =
      co_await ports_.prompt(L::of().btNameSound(), L::of().btAddIt(), L::of().btNameSoundHint(),
                             suggestedPadName(path), BeatStore::maxPadLabelLength);
  if (!self || !name || !mixer_) co_return;
  QFile file(path);
  std::optional<Pad> pad;
  if (file.open(QIODevice::ReadOnly) && file.size() <= BeatStore::maxPadBytes) {
    const QByteArray bytes = file.readAll();
    pad = co_await mixer_->addCustomPad(*name, bytes, padExtension(path));
  }
  if (!self || !ports_.toast) co_return;
  ports_.toast(pad ? L::of().btOnThePads(pad->label) : L::of().btAddFailed());
}

QCoro::Task<> BeatsScreenState::renameFlow(QString id) {
  QPointer<BeatsScreenState> self(this);
  const std::optional<Pad> pad = padOf(id);
  if (!pad || !pad->custom() || !ports_.prompt) co_return;
  const std::optional<QString> name = co_await ports_.prompt(L::of().btRenameSound(), L::of().commonRename(),
                                                             L::of().btNameHint(), pad->label, BeatStore::maxPadLabelLength);
  if (!self || !name || !mixer_) co_return;
  co_await mixer_->renameCustomPad(id, *name);
}

QCoro::Task<> BeatsScreenState::removeFlow(QString id) {
  QPointer<BeatsScreenState> self(this);
  const std::optional<Pad> pad = padOf(id);
  if (!pad || !pad->custom() || !mixer_) co_return;
  co_await mixer_->removeCustomPad(id);
  if (self && ports_.toast) ports_.toast(L::of().btRemovedPad(pad->label));
}

}  // namespace pylo
