#include "ui/settings/discord_sheet_state.h"

#include <QUrl>

#include "l10n/lookup.h"
#include "state/discord/discord_controller.h"

namespace pylo {

DiscordSheetState::DiscordSheetState(DiscordController& discord, Ports ports, QObject* parent)
    : QObject(parent), discord_(&discord), ports_(std::move(ports)) {
  connect(&discord, &DiscordController::changed, this, &DiscordSheetState::changed);
}

QString DiscordSheetState::body() const {
  return discord_ && discord_->hasBuiltInAppId() ? L::of().dcOwnBody() : L::of().dcNoBuiltIn();
}

QString DiscordSheetState::savedId() const { return discord_ ? discord_->ownAppId() : QString(); }

bool DiscordSheetState::offersBuiltIn() const {
  return discord_ && discord_->usingOwnAppId() && discord_->hasBuiltInAppId();
}

bool DiscordSheetState::badId(const QString& text) const {
  return !text.trimmed().isEmpty() && !DiscordController::validAppId(text);
}

bool DiscordSheetState::canSave(const QString& text) const {
  return DiscordController::validAppId(text) && text.trimmed() != savedId();
}

void DiscordSheetState::save(const QString& text) {
  if (discord_ && canSave(text)) discord_->setApplicationId(text);
}

void DiscordSheetState::useBuiltIn() {
  if (discord_) discord_->setApplicationId(QString());
}

QString DiscordSheetState::paste() const { return ports_.clipboardText ? ports_.clipboardText().trimmed() : QString(); }

void DiscordSheetState::openPortal() {
  if (ports_.openUrl) ports_.openUrl(QUrl(QStringLiteral("https://discord.com/developers/applications")));
}

}  // namespace pylo
