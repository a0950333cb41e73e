#pragma once

#include <QObject>
#include <QQmlEngine>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

namespace pylo {

// The objects the start-up wiring made for one QML engine. A QML singleton's `create` takes
// its instance from here, and so do the items that need one, so every engine (the program's,
// each test's) binds to the objects it was given and nothing is shared behind its back.
// The objects are not owned: whoever provides them keeps them alive longer than the engine.
class EngineObjects : public QObject {
  Q_OBJECT
 public:
  template <class T>
  static void provide(QQmlEngine& engine, T& object) {
    on(engine).objects_[std::type_index(typeid(T))] = &object;
    if constexpr (std::is_base_of_v<QObject, T>) QQmlEngine::setObjectOwnership(&object, QQmlEngine::CppOwnership);
  }

  // None when the engine was given no such object.
  template <class T>
  static T* find(const QQmlEngine* engine) {
    return static_cast<T*>(lookUp(engine, std::type_index(typeid(T))));
  }

  // For a singleton's `create`: an engine given no such object is a wiring error, told in
  // one diagnostic line; QML then reports the singleton as missing.
  template <class T>
  static T* forSingleton(QQmlEngine* engine, const char* name) {
    T* object = find<T>(engine);
    if (!object) missing(name);
    return object;
  }

 private:
  explicit EngineObjects(QQmlEngine& engine);
  static EngineObjects& on(QQmlEngine& engine);
  static void* lookUp(const QQmlEngine* engine, std::type_index type);
  static void missing(const char* name);

  std::unordered_map<std::type_index, void*> objects_;
};

}  // namespace pylo
