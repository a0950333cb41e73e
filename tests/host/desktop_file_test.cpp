#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include "host_test_env.h"
#include "support/files.h"
#include "support/audio_fixtures.h"

namespace pylo {
namespace {

TEST(DesktopFile, PassesTheValidator) {
  QByteArray output;
  EXPECT_EQ(test::runTool("desktop-file-validate", {PYLO_DESKTOP_FILE}, &output), 0) << output.constData();
  EXPECT_TRUE(output.trimmed().isEmpty()) << output.constData();
}

TEST(DesktopFile, HandlesTheAppLinksAndNamesTheIcon) {
  const QByteArray text = test::fileBytes(PYLO_DESKTOP_FILE);
  EXPECT_TRUE(text.contains("x-scheme-handler/pylo;"));
  EXPECT_TRUE(text.contains("\nIcon=org.pylo.Pylo\n"));
  EXPECT_TRUE(text.contains("\nX-Pylo-Version=0.12.18\n"));
}

TEST(DesktopFile, HasItsIconInTheHicolorTheme) {
  const QImage icon(QStringLiteral(PYLO_ICON_FOLDER "/hicolor/scalable/apps/org.pylo.Pylo.svg"));
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(icon.size(), QSize(256, 256));
}

}  // namespace
}  // namespace pylo
