#pragma once

#include <QtQml/qqmlregistration.h>
#include <memory>

#include "ui/queue/services_item.h"
#include "ui/servers/server_songs_state.h"

namespace pylo {

// The server songs page's reach to its server and the player: `state` is none until the item
// stands below the app's scope; `server` ("jellyfin" or "subsonic") is the page's argument.
class ServerSongsView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString server READ server WRITE setServer NOTIFY serverChanged)
  Q_PROPERTY(pylo::ServerSongsState* state READ state NOTIFY stateChanged)

 public:
  explicit ServerSongsView(QQuickItem* parent = nullptr);
  ~ServerSongsView() override;

  QString server() const { return server_; }
  void setServer(const QString& server);
  ServerSongsState* state() const { return state_.get(); }

 signals:
  void serverChanged();
  void stateChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  void make();

  QString server_;
  AppServices* services_ = nullptr;
  QQmlEngine* engine_ = nullptr;
  std::unique_ptr<ServerSongsState> state_;
};

}  // namespace pylo
