#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <optional>

namespace pylo::test {

// A home folder of its own for one test: HOME and XDG_CONFIG_HOME point into a temporary
// folder while it lives, with the desktop's music folder named (or not) in "user-dirs.dirs".
class FakeHome {
 public:
  // `musicDir`: the text of XDG_MUSIC_DIR ("$HOME/..." allowed); none writes no entry.
  explicit FakeHome(const std::optional<QByteArray>& musicDir = std::nullopt)
      : oldHome_(qgetenv("HOME")), oldConfig_(qgetenv("XDG_CONFIG_HOME")) {
    QDir().mkpath(config());
    qputenv("HOME", QFile::encodeName(home()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config()));
    if (!musicDir) return;
    QFile dirs(config() + QStringLiteral("/user-dirs.dirs"));
    if (dirs.open(QIODevice::WriteOnly)) dirs.write("XDG_MUSIC_DIR=\"" + *musicDir + "\"\n");
  }
  ~FakeHome() {
    qputenv("HOME", oldHome_);
    qputenv("XDG_CONFIG_HOME", oldConfig_);
  }
  FakeHome(const FakeHome&) = delete;
  FakeHome& operator=(const FakeHome&) = delete;

  QString home() const { return QDir::cleanPath(root_.path()); }
  QString config() const { return home() + QStringLiteral("/.config"); }

 private:
  QTemporaryDir root_;
  QByteArray oldHome_;
  QByteArray oldConfig_;
};

}  // namespace pylo::test
