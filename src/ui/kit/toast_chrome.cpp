#include "ui/kit/toast_chrome.h"

#include <QAccessible>
#include <QSet>

#include "ui/kit/engine_objects.h"

namespace pylo {

bool screenHasBottomBar(const QString& screen) {
  static const QSet<QString> barScreens = {
      QStringLiteral("home"),     QStringLiteral("library"),  QStringLiteral("search"),
      QStringLiteral("album"),    QStringLiteral("artist"),   QStringLiteral("playlist"),
      QStringLiteral("smartPlaylist"), QStringLiteral("homeList"), QStringLiteral("social"),
      QStringLiteral("profile"),  QStringLiteral("settings"), QStringLiteral("podcasts"),
      QStringLiteral("podcastShow"), QStringLiteral("radio"), QStringLiteral("stats"),
      QStringLiteral("history"),  QStringLiteral("inbox"),    QStringLiteral("spotify"),
      QStringLiteral("about"),    QStringLiteral("more")};
  return barScreens.contains(screen);
}

struct ToastChrome::Observer : QAccessible::ActivationObserver {
  explicit Observer(ToastQueue& toasts) : toasts(toasts) { QAccessible::installActivationObserver(this); }
  ~Observer() override { QAccessible::removeActivationObserver(this); }
  void accessibilityActiveChanged(bool active) override { toasts.setAccessibleNavigation(active); }
  ToastQueue& toasts;
};

ToastChrome::ToastChrome(ToastQueue& toasts, QObject* parent) : QObject(parent), toasts_(toasts) {
  toasts_.surroundings = [this] { return surroundings(); };
  toasts_.navigationPlace = [this] { return place_; };
}

ToastChrome::~ToastChrome() {
  toasts_.surroundings = nullptr;
  toasts_.navigationPlace = nullptr;
}

ToastChrome* ToastChrome::create(QQmlEngine* engine, QJSEngine*) {
  return EngineObjects::forSingleton<ToastChrome>(engine, "ToastChrome");
}

ToastSurroundings ToastChrome::surroundings() const { return around_; }

void ToastChrome::setNowPlayingBar(qreal height) {
  const std::optional<qreal> up = height > 0 ? std::optional<qreal>(height) : std::nullopt;
  update(around_.nowPlayingBar, up);
}

void ToastChrome::setChromeScreen(const QString& screen) {
  if (chromeScreen_ == screen) return;
  chromeScreen_ = screen;
  around_.chromeOnBarScreen = screenHasBottomBar(screen);
  told();
}

void ToastChrome::setPlace(const QString& place) {
  if (place_ == place) return;
  place_ = place;
  emit placeChanged();
  toasts_.navigationChanged();
}

void ToastChrome::followPlatformAccessibility() {
  if (!observer_) observer_ = std::make_unique<Observer>(toasts_);
  toasts_.setAccessibleNavigation(QAccessible::isActive());
}

void ToastChrome::told() {
  emit changed();
  toasts_.surroundingsChanged();
}

}  // namespace pylo
