#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <unistd.h>

#include "data/discord/discord_frames.h"
#include "data/discord/discord_link.h"
#include "support/async.h"
#include "support/discord_ipc_server.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

TEST(DiscordSocketPlaces, RuntimeAndTemporaryFoldersWithTheSandboxedPackages) {
  const DiscordSocketPlaces places{u"/run/user/7/"_s, u"/var/tmp"_s, QString(), u"/var/tmp/"_s};
  const QStringList folders = places.folders();
  ASSERT_EQ(folders.size(), 21);
  EXPECT_EQ(folders[0], u"/run/user/7"_s);
  EXPECT_EQ(folders[1], u"/run/user/7/app/com.discordapp.Discord"_s);
  EXPECT_EQ(folders[6], u"/run/user/7/.flatpak/dev.vencord.Vesktop/xdg-run"_s);
  EXPECT_EQ(folders[7], u"/var/tmp"_s);
  EXPECT_EQ(folders[14], u"/tmp"_s);
  const QStringList candidates = places.candidates();
  EXPECT_EQ(candidates.size(), 210);
  EXPECT_EQ(candidates[0], u"/run/user/7/discord-ipc-0"_s);
  EXPECT_EQ(candidates[9], u"/run/user/7/discord-ipc-9"_s);
  EXPECT_EQ(candidates[10], u"/run/user/7/app/com.discordapp.Discord/discord-ipc-0"_s);
}

class DiscordSocketStandIn : public testing::Test {
 protected:
  DiscordSocketPlaces places() const { return {folder.path(), QString(), QString(), QString()}; }

  QTemporaryDir folder;
  test::DiscordIpcServer server{folder.path() + u"/discord-ipc-3"_s};
};

TEST_F(DiscordSocketStandIn, OpensTheUsersSocketAndSendsWhatWasWrittenWhileConnecting) {
  ASSERT_TRUE(server.listening());
  std::unique_ptr<DiscordLink> link = DiscordSocket::open(places(), ::geteuid());
  ASSERT_TRUE(link);
  EXPECT_TRUE(link->write(encodeFrame(0, handshakePayload(u"12345678901234567"_s))));
  ASSERT_TRUE(test::spinUntil([&] { return !server.frames().isEmpty(); }));
  EXPECT_EQ(server.frames()[0].data.value("client_id").toString(), u"12345678901234567"_s);
  QByteArray received;
  ASSERT_TRUE(test::spinUntil([&] {
    received += link->read();
    return decodeFrames(received).frames.size() == 1;
  }));
  server.drop();
  EXPECT_TRUE(test::spinUntil([&] { return !link->isOpen(); }));
  EXPECT_FALSE(link->write("x"));
  link->close();
  link->close();
}

TEST_F(DiscordSocketStandIn, ASocketOfAnotherUserIsNotTrusted) {
  ASSERT_TRUE(server.listening());
  EXPECT_TRUE(socketOwnedBy(server.path(), ::geteuid()));
  EXPECT_FALSE(socketOwnedBy(server.path(), ::geteuid() + 1));
  EXPECT_EQ(DiscordSocket::open(places(), ::geteuid() + 1), nullptr);
  if (::geteuid() == 0 && ::chown(QFile::encodeName(server.path()).constData(), 65534, 65534) == 0) {
    EXPECT_EQ(DiscordSocket::open(places(), ::geteuid()), nullptr);
  }
  test::settle();
  EXPECT_EQ(server.connections(), 0);
}

TEST_F(DiscordSocketStandIn, AFileThatIsNoSocketIsPassedOver) {
  QFile plain(folder.path() + u"/discord-ipc-0"_s);
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  EXPECT_FALSE(socketOwnedBy(plain.fileName(), ::geteuid()));
  std::unique_ptr<DiscordLink> link = DiscordSocket::open(places(), ::geteuid());
  ASSERT_TRUE(link);
  EXPECT_TRUE(test::spinUntil([&] { return server.connections() == 1; }));
}

}  // namespace
}  // namespace pylo
