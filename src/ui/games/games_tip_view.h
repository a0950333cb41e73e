#pragma once

#include <QtQml/qqmlregistration.h>
#include <optional>

#include "ui/queue/services_item.h"

namespace pylo {

class LibraryController;
class NavController;
class SettingsController;

// The home screen's invitation to the games: shown once, while no other setup tip waits and
// the library holds enough songs for a round; gone for good once closed, used or the hub seen.
class GamesTipView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
 public:
  explicit GamesTipView(QQuickItem* parent = nullptr);

  bool shown() const { return shown_; }

  Q_INVOKABLE void close();
  // Opens the games hub.
  Q_INVOKABLE void play();

 signals:
  void shownChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  void refresh();

  SettingsController* settings_ = nullptr;
  LibraryController* library_ = nullptr;
  NavController* nav_ = nullptr;
  // Whether enough songs were found, for the library revision it was counted at.
  std::optional<qint64> countedAt_;
  bool enough_ = false;
  bool shown_ = false;
};

}  // namespace pylo
