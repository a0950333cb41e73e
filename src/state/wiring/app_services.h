#pragma once

#include <QList>
#include <QObject>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/async/completion.h"
#include "core/async/stopper.h"
#include "core/theme/colour.h"
#include "state/wiring/language_wiring.h"
#include "state/wiring/listener_stores.h"
#include "state/wiring/wiring_step.h"

namespace pylo {

class Preferences;
class SettingsStore;

// What the start-up hands the service container: the cloud back end's start (true when it
// is up), the open preferences store and the accent colour read at start.
struct ServicesInputs {
  Completion<bool> cloudReady;
  Preferences* preferences = nullptr;
  std::optional<Argb> accent;
};

// The service container: owns every store and controller for the whole run. Built once by
// bootstrap, in a fixed order of wiring steps; nothing in it is ever replaced or torn down.
class AppServices : public QObject {
  Q_OBJECT
 public:
  ~AppServices() override;

  // The wiring steps in their order. Each step is awaited and the event loop turns between
  // steps, so that the start-up step's time limit catches a step that hangs; once `stop`
  // fires, no further step runs and the answer is none.
  static QList<WiringStep> wiringSteps();
  static QCoro::Task<std::unique_ptr<AppServices>> bootstrap(ServicesInputs inputs, Stopper stop = {});
  static QCoro::Task<std::unique_ptr<AppServices>> build(ServicesInputs inputs, QList<WiringStep> steps,
                                                         Stopper stop);

  // None until the late members are set.
  SettingsStore* settingsStore() const { return settingsStore_.get(); }
  AppLanguage& language() const { return language_->language(); }
  ListenerStores& stores() const { return *stores_; }

  // The track of an id from any source, or none ("missing:" placeholders give none).
  TrackPtr trackFor(const QString& id) const;
  // Likes are routed by kind: stations, podcast episodes, other songs.
  void toggleTrackLike(const Track& track);
  bool trackLiked(const Track& track) const;

  // Completed once the library can be browsed.
  const Done& libraryReady() const { return libraryReady_; }
  bool libraryInitStarted() const { return libraryInitStarted_; }
  // Starts the library load once, and only after the settings store is set.
  void startLibraryInit();

 private:
  AppServices(std::unique_ptr<LanguageWiring> language, std::unique_ptr<ListenerStores> stores);

  static QCoro::Task<> makeSettingsStore(ServicesBuild& build);
  static QCoro::Task<> wireLanguage(ServicesBuild& build);
  static QCoro::Task<> wireListenerStores(ServicesBuild& build);
  static QCoro::Task<> makeContainer(ServicesBuild& build);
  static QCoro::Task<> setLateMembers(ServicesBuild& build);
  static QCoro::Task<> giveTrackLookup(ServicesBuild& build);
  static QCoro::Task<> startLibraryOrRelease(ServicesBuild& build);
  void loadLibraryAndRestore();

  std::unique_ptr<LanguageWiring> language_;
  std::unique_ptr<ListenerStores> stores_;
  std::unique_ptr<SettingsStore> settingsStore_;
  bool libraryInitStarted_ = false;
  Done libraryReady_;
};

// The pieces of the container while the wiring steps make them, handed from step to step.
struct ServicesBuild {
  ServicesInputs inputs;
  std::unique_ptr<SettingsStore> settingsStore;
  std::unique_ptr<LanguageWiring> language;
  std::unique_ptr<ListenerStores> stores;
  std::unique_ptr<AppServices> services;
};

}  // namespace pylo
