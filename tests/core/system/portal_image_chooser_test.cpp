#include "core/system/portal_image_chooser.h"

#include <gtest/gtest.h>

#include "support/async.h"
#include "support/fake_file_chooser_portal.h"
#include "support/fake_image_chooser.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

// The MIME types of an OpenFile call's filters.
QStringList filterTypes(const QVariantMap& options) {
  QStringList types;
  for (const test::PortalFilterSeen& filter : test::portalFiltersOf(options)) types += filter.of(1);
  return types;
}

class ImagePortalOnBus : public test::FileChooserPortalOnBus {
 protected:
  test::FakeImageChooser fallback;
  PortalImageChooser chooser{&fallback};
};

TEST_F(ImagePortalOnBus, AsksForOnePictureShowingPicturesOnly) {
  publish();
  fake.uris = {u"file:///home/me/Pictures/cover%201.png"_s};
  EXPECT_EQ(test::await(chooser.chooseImage()), u"/home/me/Pictures/cover 1.png"_s);
  EXPECT_EQ(fake.options.value(u"multiple"_s), false);
  EXPECT_FALSE(fake.options.contains(u"directory"_s));
  EXPECT_TRUE(filterTypes(fake.options).contains(u"image/jpeg"_s));
  EXPECT_TRUE(filterTypes(fake.options).contains(u"image/png"_s));
  EXPECT_EQ(fallback.opened, 0);
}

TEST_F(ImagePortalOnBus, ACancelledChooserGivesNothing) {
  publish();
  fake.code = 1;
  EXPECT_EQ(test::await(chooser.chooseImage()), QString());
  EXPECT_EQ(fallback.opened, 0);
}

TEST_F(ImagePortalOnBus, WithoutAPortalTheFallbackChooses) {
  fallback.answers = {u"/home/me/cover.jpg"_s};
  EXPECT_EQ(test::await(chooser.chooseImage()), u"/home/me/cover.jpg"_s);
  EXPECT_EQ(fallback.opened, 1);
}

}  // namespace
}  // namespace pylo

