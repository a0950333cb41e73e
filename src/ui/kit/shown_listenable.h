#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace pylo {

// Passes a source's change on only while its screen is shown: a screen kept alive in a hidden
// tab does no rebuild work, and catches up once when it is shown again.
class ShownListenable : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
 public:
  explicit ShownListenable(QObject* parent = nullptr);
  // `sourceSignal` is the source's change signal, e.g. SIGNAL(changed()).
  void listenTo(QObject* source, const char* sourceSignal);

  bool shown() const { return shown_; }
  void setShown(bool value);

 signals:
  // Rebuild now.
  void changed();
  void shownChanged();

 private slots:
  void sourceChanged();

 private:
  QMetaObject::Connection link_;
  bool shown_ = true;
};

}  // namespace pylo
