#include "data/cloud/listener_stream.h"

namespace pylo {

CancelSubscription streamOf(std::unique_ptr<CloudListener> made, OnStreamEvent<QList<CloudDoc>> onDocs,
                            OnStreamError onError, std::function<void(const CloudError&)> noted) {
  std::shared_ptr<CloudListener> listener = std::move(made);
  QObject::connect(listener.get(), &CloudListener::snapshot, listener.get(),
                   [onDocs = std::move(onDocs)](const QList<CloudDoc>& docs) { onDocs(docs); });
  QObject::connect(listener.get(), &CloudListener::failed, listener.get(),
                   [noted = std::move(noted), onError = std::move(onError)](const CloudError& error) {
                     if (noted) noted(error);
                     onError(errorShape(error));
                   });
  return [listener]() mutable { listener.reset(); };
}

}  // namespace pylo
