#pragma once

#include <QtQml/qqmlregistration.h>
#include <memory>

#include "ui/queue/services_item.h"
#include "ui/tagfill/tags_screen_state.h"

namespace pylo {

// The custom tags page's reach to the tags controller: `tags` is none until the item stands
// below the app's scope.
class TagsView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::TagsScreenState* tags READ tags NOTIFY tagsChanged)
 public:
  explicit TagsView(QQuickItem* parent = nullptr);
  ~TagsView() override;

  TagsScreenState* tags() const { return state_.get(); }

 signals:
  void tagsChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  std::unique_ptr<TagsScreenState> state_;
};

}  // namespace pylo
