#include "ui/folders/non_music_question.h"

#include <algorithm>

#include "l10n/messages.h"
#include "state/library/library_controller.h"
#include "state/nav/nav_controller.h"
#include "state/settings/settings_controller.h"

namespace pylo {

using namespace Qt::StringLiterals;

QList<NonMusicRow> nonMusicRowsByName(const QList<NonMusicGroup>& groups) {
  QList<NonMusicRow> rows;
  QHash<QString, qsizetype> byName;
  for (const NonMusicGroup& group : groups) {
    const QString name = group.area.name();
    const QString key = name.toCaseFolded();
    const auto found = byName.constFind(key);
    if (found != byName.constEnd()) {
      rows[*found].songs += group.songs;
      continue;
    }
    byName.insert(key, rows.size());
    rows.append({group.area.kind, name, group.songs});
  }
  std::stable_sort(rows.begin(), rows.end(), [](const NonMusicRow& a, const NonMusicRow& b) { return a.songs > b.songs; });
  return rows;
}

NonMusicQuestion::NonMusicQuestion(SettingsController& settings, LibraryController& library, NavController& nav,
                                   NonMusicAsking asking, QObject* parent)
    : QObject(parent), settings_(settings), library_(library), nav_(nav), asking_(std::move(asking)) {
  connect(&library_, &LibraryController::changed, this, &NonMusicQuestion::inputsChanged);
  connect(&nav_, &NavController::screenChanged, this, &NonMusicQuestion::inputsChanged);
}

bool NonMusicQuestion::ready() const {
  return library_.status() == LibraryStatus::ready && nav_.screen() != AppScreen::folders;
}

bool NonMusicQuestion::holds() const {
  const LibraryStatus status = library_.status();
  return status == LibraryStatus::loading || status == LibraryStatus::scanning || nav_.screen() == AppScreen::folders;
}

std::optional<LaunchStep> NonMusicQuestion::step() {
  if (given_ || settings_.hideNonMusic().has_value()) return std::nullopt;
  given_ = true;
  LaunchStep step;
  step.turn = LaunchTurn::question;
  step.run = [this] { return ask(); };
  step.ready = [this] { return ready(); };
  step.holdsLaterQuestions = [this] { return holds(); };
  step.listenable = [this](std::function<void()> onChange) {
    return connect(this, &NonMusicQuestion::inputsChanged, this, std::move(onChange));
  };
  step.key = u"nonMusicQuestion"_s;
  return step;
}

QCoro::Task<LaunchStep::RunResult> NonMusicQuestion::ask() {
  if (asking_.shown && !asking_.shown()) co_return std::nullopt;
  if (settings_.hideNonMusic().has_value()) co_return std::nullopt;
  const QList<NonMusicRow> rows = nonMusicRowsByName(library_.nonMusicGroups(true));
  if (rows.isEmpty()) {
    auto stored = settings_.setHideNonMusic(true);
    library_.refreshFolderFilter();
    co_await std::move(stored);
    co_return std::nullopt;
  }
  if (!asking_.ask) co_return std::nullopt;
  const std::optional<bool> hide = co_await asking_.ask(rows);
  if (!hide) co_return std::nullopt;
  auto stored = settings_.setHideNonMusic(*hide);
  library_.refreshFolderFilter();
  if (*hide && (!asking_.shown || asking_.shown()) && asking_.toast) asking_.toast(L::of().nmqHidden());
  co_await std::move(stored);
  co_return std::nullopt;
}

}  // namespace pylo
