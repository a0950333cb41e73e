#include "ui/recap/recap_view.h"

#include <QQuickItem>

#include "data/listening/listen_log.h"
#include "l10n/messages.h"
#include "state/wiring/app_services.h"
#include "ui/actions/action_prompts.h"
#include "ui/actions/share_picture.h"
#include "ui/actions/track_actions.h"
#include "ui/kit/kit_dialogs.h"
#include "ui/kit/kit_texts.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

constexpr double kCardPixelRatio = 3;

}  // namespace

RecapScope recapScopeFor(const QString& month, const QDate& today) {
  const QDate day = QDate::fromString(month, Qt::ISODate);
  return day.isValid() ? RecapScope::ofMonth(day) : RecapScope::ofYear(today.year());
}

RecapLookup recapLookupOf(const AppServices& services) {
  return [&services](const QString& id) -> std::optional<RecapNames> {
    const TrackPtr track = services.trackFor(id);
    if (!track) return std::nullopt;
    return RecapNames{track->title, track->displayArtist()};
  };
}

RecapView::~RecapView() = default;

void RecapView::bind(AppServices& services, QQmlEngine& engine) {
  const ActionScope scope{&services, &engine, this};
  RecapInputs inputs;
  inputs.scope = recapScopeFor(month_, QDate::currentDate());
  inputs.compute = [&services, scope = inputs.scope] {
    return computeRecap(services.listenLog().data(), scope, recapLookupOf(services));
  };
  inputs.locale = [&services] {
    const LocaleTag& tag = services.language().locale();
    return UiLocale{tag.language, tag.script, tag.country};
  };
  inputs.exportCard = [scope](QPointer<QQuickItem> card, QString text) {
    return sharePicture(scope, std::move(card), PictureShare{u"pylo_recap_"_s, kCardPixelRatio, std::move(text)});
  };
  inputs.failed = [scope](const Failure& failure, std::function<void()> retry) {
    if (KitDialogs* dialogs = kitDialogsOf(scope))
      dialogs->failure(L::of().errExportRecap(), failure, std::nullopt, {}, {}, std::move(retry));
  };
  state_ = std::make_unique<RecapScreenState>(std::move(inputs));
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  followCatalogue(engine, state_.get());
  emit recapChanged();
}

}  // namespace pylo
