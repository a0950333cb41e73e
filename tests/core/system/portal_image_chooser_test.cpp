#include "core/system/portal_image_chooser.h"

#include <QDBusArgument>
#include <gtest/gtest.h>

#include "support/async.h"
#include "support/fake_file_chooser_portal.h"
#include "support/fake_image_chooser.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

// The MIME types of an OpenFile call's filters, read from their a(sa(us)) value.
QStringList filterTypes(const QVariantMap& options) {
  QStringList types;
  const auto filters = options.value(u"filters"_s).value<QDBusArgument>();
  filters.beginArray();
  while (!filters.atEnd()) {
    QString name;
    filters.beginStructure();
    filters >> name;
    filters.beginArray();
    while (!filters.atEnd()) {
      uint kind = 0;
      QString pattern;
      filters.beginStructure();
      filters >> kind >> pattern;
      filters.endStructure();
      if (kind == 1) types.append(pattern);
    }
    filters.endArray();
    filters.endStructure();
  }
  filters.endArray();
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

