#pragma once

#include <QJsonObject>
#include <QMap>
#include <QTimer>
#include <memory>

#include "data/cloud/cloud_db.h"
#include "data/cloud/cloud_options.h"

namespace pylo {

class CloudAuth;

// One live listener over the document database's streaming Listen call (gRPC). The stream runs
// on a thread of its own; every answer is handled on the listener's thread. A broken stream is
// opened again from scratch after 0.25 s, doubling up to 30 s, and back to 0.25 s once a
// snapshot came.
class FirestoreListen final : public CloudListener {
  Q_OBJECT

 public:
  // `target` is the API's Target in its JSON form, without its id; `order` sorts a query's
  // documents as the query does; `document` is the one document's path for a document's view.
  // With a `refusal` the listener fails at once and never subscribes.
  FirestoreListen(CloudOptions options, CloudAuth* auth, QJsonObject target, QList<CloudOrder> order,
                  QString document, std::optional<CloudError> refusal = std::nullopt);
  ~FirestoreListen() override;

 private:
  struct Stream;

  QCoro::Task<> open();
  void handle(int generation, const QJsonObject& answer);
  void ended(int generation, int code, const QString& message);
  void restart(CloudError error);
  void emitSnapshot();
  QString root() const;

  CloudOptions options_;
  CloudAuth* auth_;
  QJsonObject target_;
  QList<CloudOrder> order_;
  QString document_;
  std::shared_ptr<Stream> stream_;
  int generation_ = 0;  // of the stream whose answers count
  QMap<QString, CloudDoc> docs_;
  bool current_ = false;
  bool changed_ = true;
  int pauseMs_ = 250;
  QTimer again_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace pylo
