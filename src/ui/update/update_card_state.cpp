#include "ui/update/update_card_state.h"

#include <QPointer>
#include <QVariantMap>
#include <algorithm>

#include "domain/changelog/changelog.h"
#include "l10n/messages.h"
#include "state/update/update_controller.h"
#include "ui/update/changelog_rows.h"
#include "ui/update/update_texts.h"

namespace pylo {

UpdateCardState::UpdateCardState(UpdateController& update, UpdateCardPorts ports, QObject* parent)
    : QObject(parent), update_(update), ports_(std::move(ports)) {
  connect(&update_, &UpdateController::changed, this, &UpdateCardState::changed);
}

L UpdateCardState::words() const { return ports_.words ? ports_.words() : L::of(); }

bool UpdateCardState::shown() const { return update_.checksHere() && update_.offered(); }

QString UpdateCardState::title() const {
  if (!update_.offered()) return {};
  const qint64 code = *update_.latestCode();
  return update_.latestName().isEmpty() ? words().upNewBuild(code) : words().upNewNamed(update_.latestName(), code);
}

QString UpdateCardState::line() const {
  const qsizetype unseen = update_.unseen().size();
  return unseen < 2 ? words().upYouHave(update_.currentBuild()) : words().upBehind(unseen);
}

bool UpdateCardState::hasNotes() const { return !update_.unseen().isEmpty(); }

bool UpdateCardState::opensSite() const { return !update_.selfInstall() || !update_.signatureOk(); }

QString UpdateCardState::actionLabel() const {
  const L l = words();
  switch (update_.step()) {
    case UpdateStep::downloading: return l.upDownloading();
    case UpdateStep::checking: return l.upChecking();
    case UpdateStep::installing: return l.upInstalling();
    case UpdateStep::failed: return updateRetryText(l);
    case UpdateStep::idle: break;
  }
  return opensSite() ? l.upDownload() : l.upInstall();
}

bool UpdateCardState::busy() const { return update_.busy(); }

double UpdateCardState::progress() const {
  return update_.step() == UpdateStep::downloading ? std::clamp(update_.progress(), 0.0, 1.0) : 0.0;
}

bool UpdateCardState::failed() const { return update_.step() == UpdateStep::failed; }

QVariantList UpdateCardState::notes() const {
  const L l = words();
  QVariantList notes;
  for (const ReleaseNote& note : update_.unseen()) {
    const QString heading = note.name.isEmpty() ? l.upNewBuild(note.code) : l.upVersionLine(note.name, note.code);
    notes.append(QVariantMap{{QStringLiteral("heading"), heading},
                             {QStringLiteral("blocks"), changelogRows(parseChangelog(note.notes))}});
  }
  return notes;
}

QString UpdateCardState::notesTitle() const { return words().upWhatsNew(); }

QString UpdateCardState::downloadLabel() const { return words().upDownload(); }

QString UpdateCardState::dismissLabel() const { return words().commonClose(); }

void UpdateCardState::tap() { QCoro::Task<> tapping = tapped(); }

QCoro::Task<> UpdateCardState::tapped() {
  if (update_.busy()) co_return;
  if (update_.step() == UpdateStep::failed) {
    // Try again: the failure goes and the installation starts over.
    update_.clearInstallError();
  }
  if (opensSite()) {
    openSite();
    co_return;
  }
  const QPointer<UpdateCardState> alive(this);
  if (update_.installRestartsApp()) {
    bool confirmed = false;
    if (ports_.confirmRestart) confirmed = co_await ports_.confirmRestart();
    if (!alive || !confirmed) co_return;
  }
  UpdateController* update = &update_;
  co_await update->install();
  if (!alive || !update->installFailure() || !ports_.toast) co_return;
  ports_.toast(updateFailureText(words(), *update->installFailure()));
}

void UpdateCardState::dismiss() { update_.dismiss(); }

void UpdateCardState::openSite() {
  const bool opened = ports_.openSite && ports_.openSite();
  if (!opened && ports_.toast) ports_.toast(words().upCouldNotOpenSite());
}

}  // namespace pylo
