#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>

#include <qcoro/qcorotask.h>

namespace pylo {

class TagsController;

// What the custom tags page asks outside itself: its two questions (true only for a yes), the
// library's tag filters and the songs tab.
struct TagsScreenPorts {
  std::function<QCoro::Task<bool>(QString title, QString body, QString confirm, bool danger)> ask;
  std::function<void(const QString& label)> clearTagFilter;
  std::function<void()> goToSongs;
};

// The user's own labels, how many songs use each, and their deletion: asked once, and a
// second time for a label that songs use. Follows the tags controller.
class TagsScreenState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the tags page's view")
  Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)

 public:
  TagsScreenState(TagsController& tags, TagsScreenPorts ports, QObject* parent = nullptr);

  // Per own label: label, its use line, its delete button's name.
  QVariantList rows() const;

  Q_INVOKABLE void remove(const QString& label);
  Q_INVOKABLE void goToSongs();
  QCoro::Task<> startDelete(QString label, int uses);

 signals:
  void changed();

 private:
  QPointer<TagsController> tags_;
  TagsScreenPorts ports_;
};

}  // namespace pylo
