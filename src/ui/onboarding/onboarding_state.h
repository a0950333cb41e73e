#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>

#include <qcoro/qcorotask.h>

namespace pylo {

class FolderChooser;
class LibraryController;
class MusicFoldersController;
class SettingsController;

// The first-run flow: a welcome step, then the music step, where the user picks a music folder
// with the music folders page's chooser and follows the first scan, then opens Pylo. Skipping
// finishes the flow too and leaves the setup tip on the home screen.
class OnboardingState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the onboarding flow's view")
  Q_PROPERTY(int step READ step NOTIFY stepChanged)
  Q_PROPERTY(int stepCount READ stepCount CONSTANT)
  Q_PROPERTY(bool backShown READ backShown NOTIFY stepChanged)
  Q_PROPERTY(QString ctaLabel READ ctaLabel NOTIFY stateChanged)
  Q_PROPERTY(bool ctaEnabled READ ctaEnabled NOTIFY stateChanged)
  Q_PROPERTY(bool skipShown READ skipShown NOTIFY stateChanged)
  Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
  Q_PROPERTY(bool done READ done NOTIFY stateChanged)
  Q_PROPERTY(bool denied READ denied NOTIFY stateChanged)
  Q_PROPERTY(QString musicTitle READ musicTitle NOTIFY stateChanged)
  Q_PROPERTY(QString musicBody READ musicBody NOTIFY stateChanged)
  Q_PROPERTY(int songsFound READ songsFound NOTIFY stateChanged)
  Q_PROPERTY(QString songsFoundSpoken READ songsFoundSpoken NOTIFY stateChanged)
  // The privacy policy and terms, shown over the flow from the welcome's link.
  Q_PROPERTY(bool legalShown READ legalShown NOTIFY legalShownChanged)

 public:
  struct Ports {
    SettingsController& settings;
    LibraryController& library;
    MusicFoldersController& folders;
    FolderChooser* chooser = nullptr;
    // Starts the library's first load; later calls do nothing.
    std::function<void()> startLibrary;
    std::function<void(const QString& message)> toast;
  };

  explicit OnboardingState(Ports ports, QObject* parent = nullptr);

  int step() const { return step_; }
  int stepCount() const { return 2; }
  bool started() const { return started_; }
  bool backShown() const;
  QString ctaLabel() const;
  bool ctaEnabled() const;
  bool skipShown() const;
  bool busy() const;
  bool done() const;
  bool denied() const;
  QString musicTitle() const;
  QString musicBody() const;
  int songsFound() const;
  QString songsFoundSpoken() const;

  Q_INVOKABLE void next();
  Q_INVOKABLE void back();
  // The step's call to action.
  Q_INVOKABLE void act();
  Q_INVOKABLE void skipSetup();
  bool legalShown() const { return legalShown_; }
  Q_INVOKABLE void openLegal();
  Q_INVOKABLE void closeLegal();
  // The back request of the window: true when the flow took it (the legal page closes first).
  Q_INVOKABLE bool systemBack();

  // Asks the chooser for a music folder; a chosen one starts the library and is scanned.
  QCoro::Task<> chooseFolder();
  void finish(bool skipped);

  void catalogueReplaced() { emit stateChanged(); }

 signals:
  void stepChanged();
  void stateChanged();
  void legalShownChanged();

 private:
  bool scanDone() const;
  bool ctaFinishes() const;

  Ports ports_;
  int step_ = 0;
  bool started_ = false;
  bool choosing_ = false;
  bool legalShown_ = false;
};

}  // namespace pylo
