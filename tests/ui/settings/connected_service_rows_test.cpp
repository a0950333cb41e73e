#include <QSignalSpy>
#include <gtest/gtest.h>

#include "core/secrets/secret_store.h"
#include "l10n/lookup.h"
#include "state/discord/discord_controller.h"
#include "state/scrobble/scrobble_controller.h"
#include "support/async.h"
#include "ui/folders/folders_fixture.h"
#include "ui/settings/service_rows.h"
#include "ui/settings/settings_rows.h"
#include "ui/settings/settings_screen_state.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

QStringList keysOf(const SettingsCatalogue& catalogue) {
  QStringList keys;
  for (const SettingsElement& element : catalogue) keys << element.key;
  return keys;
}

struct ScrobbleCase {
  const char* name;
  QString token;
  QString lastFm;
  bool on;
  QString line;
};

class ScrobbleRowLine : public testing::TestWithParam<ScrobbleCase> {};

TEST_P(ScrobbleRowLine, SaysWhatIsConnectedAndWhetherItIsOn) {
  const ScrobbleCase& c = GetParam();
  Preferences preferences;
  MemorySecretStore secrets;
  if (!c.token.isEmpty()) secrets.secrets.insert(u"scrobbleToken"_s, c.token);
  if (!c.lastFm.isEmpty()) secrets.secrets.insert(u"lastFmSession"_s, c.lastFm);
  test::await(preferences.setBool(u"scrobbleOn"_s, c.on));
  test::await(preferences.setString(u"scrobbleUser"_s, u"ann"_s));
  test::await(preferences.setString(u"lastFmUser"_s, u"bo"_s));
  ScrobbleController scrobble(preferences, secrets, {});
  test::await(scrobble.load());
  EXPECT_EQ(scrobbleRowSubtitle(L::of(), scrobble), c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScrobbleRowLine,
    testing::Values(ScrobbleCase{"Nothing", QString(), QString(), true, u"Send your listens to ListenBrainz"_s},
                    ScrobbleCase{"Off", u"t"_s, u"k"_s, false, u"Connected, but switched off"_s},
                    ScrobbleCase{"Both", u"t"_s, u"k"_s, true, u"ListenBrainz · ann"_s},
                    ScrobbleCase{"LastFmOnly", QString(), u"k"_s, true, u"Connected as bo."_s}),
    [](const auto& info) { return std::string(info.param.name); });

class PresenceRows : public test::FoldersLibrary {
 protected:
  std::unique_ptr<DiscordController> presence(QString builtIn) {
    DiscordController::Options options;
    options.builtInAppId = std::move(builtIn);
    return std::make_unique<DiscordController>(store, options);
  }
  std::unique_ptr<SettingsScreenState> screen(DiscordController& discord) {
    SettingsScreenState::Ports ports{settings, library};
    ports.discord = &discord;
    return std::make_unique<SettingsScreenState>(std::move(ports));
  }
};

TEST_F(PresenceRows, WhileOnTheHideNamesAndAdvancedRowsJoin) {
  auto discord = presence(u"1234567890123456789"_s);
  auto state = screen(*discord);
  const auto rows = [&state] { return settingsSectionRows(state->catalogue(), u"listening"_s); };
  EXPECT_TRUE(keysOf(rows()).contains(u"discordOn"_s));
  EXPECT_FALSE(keysOf(rows()).contains(u"discordHideNames"_s));
  QSignalSpy sheets(state.get(), &SettingsScreenState::discordSheetAsked);
  state->activate(u"discordOn"_s);
  test::settle();
  EXPECT_EQ(sheets.count(), 0);
  EXPECT_TRUE(keysOf(rows()).contains(u"discordHideNames"_s));
  EXPECT_TRUE(keysOf(rows()).contains(u"discordAdvanced"_s));
  for (const SettingsElement& row : rows()) {
    if (row.key == u"discordOn"_s) EXPECT_EQ(row.subtitle, u"On — waiting for Discord to open"_s);
    if (row.key == u"discordAdvanced"_s)
      EXPECT_EQ(row.subtitle, u"Appears as Pylo. Use your own Discord application instead"_s);
  }
  state->activate(u"discordHideNames"_s);
  test::settle();
  EXPECT_TRUE(discord->hideNames());
}

TEST_F(PresenceRows, SwitchingOnWithoutAnyIdOpensTheSheetOnce) {
  auto discord = presence(QString());
  auto state = screen(*discord);
  QSignalSpy sheets(state.get(), &SettingsScreenState::discordSheetAsked);
  state->activate(u"discordOn"_s);
  test::settle();
  ASSERT_EQ(sheets.count(), 1);
  auto* sheet = sheets.at(0).at(0).value<DiscordSheetState*>();
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->body(), L::of().dcNoBuiltIn());
  EXPECT_TRUE(sheet->badId(QString(16, u'1')));
  EXPECT_FALSE(sheet->canSave(QString(16, u'1')));
  EXPECT_FALSE(sheet->badId(QString(17, u'1')));
  EXPECT_TRUE(sheet->canSave(QString(17, u'1')));
  sheet->save(u" "_s + QString(17, u'1') + u" "_s);
  test::settle();
  EXPECT_EQ(discord->applicationId(), QString(17, u'1'));
  EXPECT_FALSE(sheet->canSave(QString(17, u'1')));
  for (const SettingsElement& row : state->catalogue()) {
    if (row.key == u"discordAdvanced"_s) EXPECT_EQ(row.subtitle, u"Appears as your own Discord application"_s);
  }
  state->activate(u"discordOn"_s);  // off again
  test::settle();
  EXPECT_EQ(sheets.count(), 1);
}

}  // namespace
}  // namespace pylo
