#include <gtest/gtest.h>

#include "support/async.h"
#include "support/fake_file_chooser_portal.h"
#include "ui/actions/share_out.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

class SavePortalOnBus : public test::FileChooserPortalOnBus {
 protected:
  // Qt's dialog as the start-up gives it, answering `path`.
  std::function<QCoro::Task<QString>(QString)> dialogAnswering(QString path) {
    return [this, path](QString suggested) -> QCoro::Task<QString> {
      suggestions.append(suggested);
      co_return path;
    };
  }
  QStringList suggestions;
};

TEST_F(SavePortalOnBus, ThePortalsSaveDialogGetsTheNameAndGivesThePath) {
  publish();
  fake.uris = {u"file:///home/me/Road%20trip.pylopl"_s};
  EXPECT_EQ(test::await(pickSaveLocation(u"Road trip.pylopl"_s, dialogAnswering(u"/elsewhere"_s))),
            u"/home/me/Road trip.pylopl"_s);
  EXPECT_EQ(fake.method, u"SaveFile"_s);
  EXPECT_EQ(fake.options.value(u"current_name"_s), u"Road trip.pylopl"_s);
  EXPECT_TRUE(suggestions.isEmpty()) << "Qt's dialog stands in only where no portal answers";
}

TEST_F(SavePortalOnBus, ACancelledPortalDialogSavesNothingAndAsksNoMore) {
  publish();
  fake.code = 1;
  EXPECT_EQ(test::await(pickSaveLocation(u"Mix.pylopl"_s, dialogAnswering(u"/elsewhere"_s))), QString());
  EXPECT_TRUE(suggestions.isEmpty());
}

TEST_F(SavePortalOnBus, WithoutAPortalQtsDialogAsksWithTheSameName) {
  EXPECT_EQ(test::await(pickSaveLocation(u"Mix.pylopl"_s, dialogAnswering(u"/home/me/Mix.pylopl"_s))),
            u"/home/me/Mix.pylopl"_s);
  EXPECT_EQ(suggestions, QStringList{u"Mix.pylopl"_s});
  EXPECT_EQ(test::await(pickSaveLocation(u"Mix.pylopl"_s, {})), QString()) << "no dialog at all: nothing chosen";
}

}  // namespace
}  // namespace pylo
