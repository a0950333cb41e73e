#pragma once

#include <QMetaMethod>
#include <QObject>
#include <QVariant>
#include <functional>

namespace pylo {

// Turns "something changed" of a source into `changed()` only when one selected value moved.
// It follows its source only while something listens to it, so an unwatched selection costs
// nothing: the selector is not run, and the first source change after the last listener left
// lets go of the source.
class SelectedListenable : public QObject {
  Q_OBJECT
 public:
  using Selector = std::function<QVariant()>;

  // `sourceSignal` is the source's change signal, e.g. SIGNAL(changed()).
  SelectedListenable(QObject* source, const char* sourceSignal, Selector selector, QObject* parent = nullptr);

  bool attached() const { return attached_; }
  QVariant value() const { return value_; }

 signals:
  void changed();

 protected:
  void connectNotify(const QMetaMethod& signal) override;
  void disconnectNotify(const QMetaMethod& signal) override;

 private slots:
  void sourceChanged();

 private:
  void attach();
  void detach();

  QObject* source_;
  QByteArray sourceSignal_;
  Selector selector_;
  QVariant value_;
  bool attached_ = false;
  int listeners_ = 0;
  QMetaObject::Connection link_;
};

}  // namespace pylo
