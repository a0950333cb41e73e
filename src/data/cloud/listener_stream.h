#pragma once

#include <functional>
#include <memory>

#include "core/util/retry_watch.h"
#include "data/cloud/cloud_db.h"

namespace pylo {

// A live listener as a retry watch's stream: its snapshots passed on, its failures noted (when
// asked) and passed on in their short form.
CancelSubscription streamOf(std::unique_ptr<CloudListener> listener, OnStreamEvent<QList<CloudDoc>> onDocs,
                            OnStreamError onError, std::function<void(const CloudError&)> noted = {});

}  // namespace pylo
