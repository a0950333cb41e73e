#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "core/storage/preferences.h"
#include "support/async.h"

namespace pylo::test {

// The key tables of the settings areas. Each area's test defines `Area` as its class, lists its
// keys with the macros below and instantiates `SettingsKeys` (and `SettingsRemoval` for the
// setters that remove) with them; the test patterns are in settings_store_test.cpp.

namespace samples {
inline const std::optional<PrefValue> kNone;
inline const QString kText = QStringLiteral("text");
inline const QStringList kList = {QStringLiteral("a"), QStringLiteral("b")};
inline const QStringList kEmpty;
constexpr qint64 kInt = 7;
}  // namespace samples

inline std::optional<PrefValue> pref(bool v) { return v; }
inline std::optional<PrefValue> pref(qint64 v) { return v; }
inline std::optional<PrefValue> pref(double v) { return v; }
inline std::optional<PrefValue> pref(const QString& v) { return v; }
inline std::optional<PrefValue> pref(const QStringList& v) { return v; }
template <typename T>
std::optional<PrefValue> pref(const std::optional<T>& v) {
  return v ? pref(*v) : std::nullopt;
}

// One settings key: what its getter gives when the key is absent, and a value its setter
// writes, each through an area object over the given preferences. Getter-only and setter-only
// keys leave the other direction empty.
struct KeyCase {
  QString key;
  std::optional<PrefValue> absent;
  std::function<std::optional<PrefValue>(Preferences&)> get;
  std::function<void(Preferences&)> set;
  PrefValue sample;
};

inline std::ostream& operator<<(std::ostream& out, const KeyCase& c) { return out << c.key.toStdString(); }
inline std::string keyCaseName(const ::testing::TestParamInfo<KeyCase>& info) { return info.param.key.toStdString(); }

#define BOTH(key, getter, setter, absent, sample)                                                     \
  {                                                                                                   \
    u"" key ""_s, absent, [](Preferences& p) { return ::pylo::test::pref(Area(p).getter()); },         \
        [](Preferences& p) { ::pylo::test::await(Area(p).setter(sample)); }, PrefValue(sample)         \
  }
#define GET_ONLY(key, getter, absent, sample)                                                              \
  {                                                                                                        \
    u"" key ""_s, absent, [](Preferences& p) { return ::pylo::test::pref(Area(p).getter()); }, nullptr,    \
        PrefValue(sample)                                                                                  \
  }
#define SET_ONLY(key, setter, sample)                                                                      \
  {                                                                                                        \
    u"" key ""_s, std::nullopt, nullptr, [](Preferences& p) { ::pylo::test::await(Area(p).setter(sample)); }, \
        PrefValue(sample)                                                                                  \
  }

// Each key in a fresh store of its own.
class SettingsKeys : public ::testing::TestWithParam<KeyCase> {
 protected:
  Preferences prefs;
};

// A removing setter with the value that removes: the key is gone afterwards.
struct RemovalCase {
  const char* name;
  QString key;
  PrefValue stored;
  std::function<void(Preferences&)> remove;
};

inline std::ostream& operator<<(std::ostream& out, const RemovalCase& c) { return out << c.name; }
inline std::string removalCaseName(const ::testing::TestParamInfo<RemovalCase>& info) { return info.param.name; }

class SettingsRemoval : public ::testing::TestWithParam<RemovalCase> {
 protected:
  Preferences prefs;
};

}  // namespace pylo::test
