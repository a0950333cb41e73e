#pragma once

#include <QString>
#include <QUrl>
#include <optional>

#include "data/cloud/cloud_options.h"

namespace pylo {

// The one gate for a stored download address of the app's own file store: the address, unchanged,
// when it is https on the store's download host (no user, no port but 443) with the path
// "/v0/b/<one of our buckets>/o/<object path>", the object path equal to `objectPath` and
// starting with `under` where those are given; else none. Its query is not examined.
std::optional<QUrl> pyloStorageUri(const QString& text, const CloudOptions& options, const QString& objectPath = {},
                                   const QString& under = {});

}  // namespace pylo
