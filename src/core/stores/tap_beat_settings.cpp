#include "core/stores/tap_beat_settings.h"

#include <QRandomGenerator>
#include <array>

#include "core/storage/preferences.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

const QString kGame = u"tapBeatGame"_s;
const QString kOffset = u"tapBeatOffsetMs"_s;
const QString kSalt = u"tuneSalt"_s;
constexpr int kSaltBytes = 16;
constexpr qint64 kOffsetBound = 300;

}  // namespace

std::optional<QString> TapBeatSettings::tapBeatGame() const { return prefs_->getString(kGame); }

QCoro::Task<> TapBeatSettings::setTapBeatGame(const QString& text) { return prefs_->setString(kGame, text); }

std::optional<int> TapBeatSettings::tapBeatOffsetMs() const {
  const std::optional<qint64> stored = prefs_->getInt(kOffset);
  if (!stored || *stored < -kOffsetBound || *stored > kOffsetBound) return std::nullopt;
  return int(*stored);
}

QCoro::Task<> TapBeatSettings::setTapBeatOffsetMs(std::optional<int> offset) {
  if (!offset) return prefs_->remove(kOffset);
  return prefs_->setInt(kOffset, *offset);
}

QString TapBeatSettings::tuneSalt() {
  if (const std::optional<QString> salt = prefs_->getString(kSalt); salt && !salt->isEmpty()) return *salt;
  std::array<quint32, kSaltBytes / 4> words{};
  QRandomGenerator::system()->fillRange(words.data(), qsizetype(words.size()));
  const QString salt =
      QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(words.data()), kSaltBytes).toHex());
  // The salt holds from now on; its write finishes in the background.
  prefs_->setString(kSalt, salt);
  return salt;
}

}  // namespace pylo
