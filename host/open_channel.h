#pragma once

#include <QString>
#include <QStringList>

#include "core/channels/method_channel.h"

namespace pylo {

// The items a start names: links as they are, files as {"uri", "name", "path"} with the
// path made absolute against the start's working folder. Options ("-...") are left out.
ChannelList openedItems(const QStringList& args, const QString& workingFolder);

// The channel "pylo/open": files and links handed over by later starts reach the
// application module here. Until it asks "take", they wait; afterwards each hand-over is
// sent at once as "opened".
class OpenChannel {
 public:
  explicit OpenChannel(ChannelEnd& host);
  void deliver(const ChannelList& items);

 private:
  MethodChannel channel_;
  ChannelList waiting_;
  bool taken_ = false;
};

}  // namespace pylo
