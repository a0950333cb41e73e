// The real program checks for updates at start, at the site its environment names: here a
// fake site on 127.0.0.1 that records what was asked.
#include <sys/stat.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/async.h"
#include "support/fake_http_server.h"
#include "support/pulse_sink.h"

namespace pylo {
namespace {

constexpr int startLimitMs = 60000;

TEST(UpdateCheckProgram, TheStartedProgramAsksTheSiteForItsManifest) {
  QTemporaryDir home;
  QTemporaryDir runtime;
  ASSERT_TRUE(home.isValid() && runtime.isValid());
  ASSERT_EQ(chmod(QFile::encodeName(runtime.path()).constData(), 0700), 0);
  test::PulseSink sink;
  ASSERT_TRUE(sink.ready()) << "the private sound server did not start";
  test::FakeHttpServer site([](const test::HttpRequest& request) {
    if (request.path == "/latest.json") return test::HttpResponse{200, "application/json", R"({"code": 6608, "name": "9.9"})"};
    return test::HttpResponse{404, "text/plain", "no"};
  });
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HOME", home.path());
  env.insert("XDG_DATA_HOME", home.filePath("data"));
  env.insert("XDG_CONFIG_HOME", home.filePath("config"));
  env.insert("XDG_CACHE_HOME", home.filePath("cache"));
  env.insert("XDG_RUNTIME_DIR", runtime.path());
  env.insert("PULSE_SERVER", sink.server());
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("ASAN_OPTIONS", "detect_leaks=0");
  env.insert("PYLO_UPDATE_SITE", site.baseUrl().toString());
  env.remove("APPIMAGE");
  QProcess program;
  program.setProcessEnvironment(env);
  program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  program.start(PYLO_HOST_BINARY, {});
  ASSERT_TRUE(program.waitForStarted(10000));
  const bool asked = test::spinUntil(
      [&site] {
        return std::any_of(site.requests().cbegin(), site.requests().cend(),
                           [](const test::HttpRequest& r) { return r.method == "GET" && r.path == "/latest.json"; });
      },
      startLimitMs);
  program.kill();
  program.waitForFinished(10000);
  EXPECT_TRUE(asked) << "no manifest was asked for";
}

}  // namespace
}  // namespace pylo
