#include "host/open_channel.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace pylo {
namespace {

ChannelValue fileItem(const QString& path) {
  ChannelMap item;
  item.insert(ChannelValue("uri"), ChannelValue(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)));
  item.insert(ChannelValue("name"), ChannelValue(QFileInfo(path).fileName()));
  item.insert(ChannelValue("path"), ChannelValue(path));
  return ChannelValue(std::move(item));
}

ChannelValue linkItem(const QString& link) {
  ChannelMap item;
  item.insert(ChannelValue("uri"), ChannelValue(link));
  return ChannelValue(std::move(item));
}

}  // namespace

ChannelList openedItems(const QStringList& args, const QString& workingFolder) {
  ChannelList items;
  for (const auto& arg : args) {
    if (arg.isEmpty() || arg.startsWith(u'-')) continue;
    const QUrl url(arg, QUrl::StrictMode);
    if (!arg.startsWith(u'/') && url.isValid() && url.scheme().size() > 1) {
      items.items.push_back(url.isLocalFile() ? fileItem(QDir::cleanPath(url.toLocalFile())) : linkItem(arg));
    } else {
      items.items.push_back(fileItem(QDir::cleanPath(QDir(workingFolder).absoluteFilePath(arg))));
    }
  }
  return items;
}

OpenChannel::OpenChannel(ChannelEnd& host) : channel_(host, QStringLiteral("pylo/open")) {
  channel_.setMethodCallHandler([this](const MethodCall& call, MethodResult result) {
    if (call.method != QLatin1String("take")) {
      result.notImplemented();
      return;
    }
    taken_ = true;
    result.success(ChannelValue(std::exchange(waiting_, {})));
  });
}

void OpenChannel::deliver(const ChannelList& items) {
  if (items.items.empty()) return;
  if (!taken_) {
    waiting_.items.insert(waiting_.items.end(), items.items.begin(), items.items.end());
    return;
  }
  channel_.invokeMethod(QStringLiteral("opened"), ChannelValue(items));
}

}  // namespace pylo
