#include "core/stores/playback_settings.h"

#include "core/storage/preferences.h"
#include "core/stores/settings_values.h"

namespace pylo {

using namespace Qt::StringLiterals;
using namespace settings_values;

bool PlaybackSettings::resumeOn() const { return boolOr(*prefs_, u"resume"_s, true); }
QCoro::Task<> PlaybackSettings::setResumeOn(bool v) { return prefs_->setBool(u"resume"_s, v); }
bool PlaybackSettings::gaplessOn() const { return boolOr(*prefs_, u"gapless"_s, false); }
QCoro::Task<> PlaybackSettings::setGaplessOn(bool v) { return prefs_->setBool(u"gapless"_s, v); }
qint64 PlaybackSettings::crossfadeSec() const { return intOr(*prefs_, u"crossfade"_s, 0); }
QCoro::Task<> PlaybackSettings::setCrossfadeSec(qint64 v) { return prefs_->setInt(u"crossfade"_s, v); }
bool PlaybackSettings::trueCrossfade() const { return boolOr(*prefs_, u"trueCrossfade"_s, false); }
QCoro::Task<> PlaybackSettings::setTrueCrossfade(bool v) { return prefs_->setBool(u"trueCrossfade"_s, v); }
double PlaybackSettings::playbackSpeed() const { return doubleOr(*prefs_, u"playbackSpeed"_s, 1.0); }
QCoro::Task<> PlaybackSettings::setPlaybackSpeed(double v) { return prefs_->setDouble(u"playbackSpeed"_s, v); }
bool PlaybackSettings::preservePitch() const { return boolOr(*prefs_, u"preservePitch"_s, true); }
bool PlaybackSettings::keepPlayingOnClose() const { return boolOr(*prefs_, u"keepPlayingOnClose"_s, true); }
QCoro::Task<> PlaybackSettings::setKeepPlayingOnClose(bool v) { return prefs_->setBool(u"keepPlayingOnClose"_s, v); }
bool PlaybackSettings::globalMediaKeys() const { return boolOr(*prefs_, u"globalMediaKeys"_s, false); }
QCoro::Task<> PlaybackSettings::setGlobalMediaKeys(bool v) { return prefs_->setBool(u"globalMediaKeys"_s, v); }
QString PlaybackSettings::nowPane() const { return textOr(*prefs_, u"nowPane"_s); }
QCoro::Task<> PlaybackSettings::setNowPane(const QString& v) { return prefs_->setString(u"nowPane"_s, v); }
double PlaybackSettings::karaokeTextScale() const { return doubleOr(*prefs_, u"karaokeTextScale"_s, 1.0); }
QCoro::Task<> PlaybackSettings::setKaraokeTextScale(double v) { return prefs_->setDouble(u"karaokeTextScale"_s, v); }

std::optional<QString> PlaybackSettings::audioOutputPick() const { return text(*prefs_, u"audioOutputPick"_s); }
QCoro::Task<> PlaybackSettings::setAudioOutputPick(const std::optional<QString>& v) {
  return v ? prefs_->setString(u"audioOutputPick"_s, *v) : prefs_->remove(u"audioOutputPick"_s);
}

}  // namespace pylo
