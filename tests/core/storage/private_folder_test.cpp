#include "core/storage/private_folder.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace pylo {
namespace {

TEST(PrivateTempFolder, IsOneFolderOnlyItsOwnerReaches) {
  const QString folder = privateTempFolder();
  ASSERT_FALSE(folder.isEmpty());
  EXPECT_EQ(privateTempFolder(), folder);
  const QFileInfo info(folder);
  EXPECT_TRUE(info.isDir());
  EXPECT_EQ(info.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                  QFile::WriteOther | QFile::ExeOther),
            QFile::Permissions());
}

}  // namespace
}  // namespace pylo
