#pragma once

#include <QQuickItem>

namespace pylo {

class AppServices;

// An item that makes its state once it stands below the app's scope and in an engine: at its
// completion, or when it is placed there later.
class ServicesItem : public QQuickItem {
  Q_OBJECT
 public:
  explicit ServicesItem(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

 protected:
  void componentComplete() override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  // Called once, with the container and the item's engine.
  virtual void bind(AppServices& services, QQmlEngine& engine) = 0;

 private:
  void tryBind();

  bool bound_ = false;
};

}  // namespace pylo
