#pragma once

#include <QMetaMethod>
#include <QObject>
#include <QSignalSpy>
#include <QStringList>
#include <map>
#include <memory>

namespace pylo::test {

// Watches every signal an object declares, so a test can tell which of them an event sent.
class SignalCounter {
 public:
  explicit SignalCounter(const QObject& watched) {
    const QMetaObject* meta = watched.metaObject();
    for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
      const QMetaMethod method = meta->method(i);
      if (method.methodType() != QMetaMethod::Signal) continue;
      spies_[QString::fromLatin1(method.name())] =
          std::make_unique<QSignalSpy>(&watched, QByteArray("2" + method.methodSignature()).constData());
    }
  }
  int count(const QString& name) const { return spies_.at(name)->count(); }
  // The names of the signals sent since the last clear, in name order.
  QStringList sent() const {
    QStringList names;
    for (const auto& [name, spy] : spies_) {
      if (!spy->isEmpty()) names.append(name);
    }
    return names;
  }
  void clear() {
    for (auto& [name, spy] : spies_) spy->clear();
  }

 private:
  std::map<QString, std::unique_ptr<QSignalSpy>> spies_;
};

}  // namespace pylo::test
