#include "data/library/folder_access.h"

#include "core/channels/method_channel.h"

namespace pylo {

using namespace Qt::StringLiterals;

QCoro::Task<Expected<MediaAccessState, QString>> OpenMediaAccess::request() {
  co_return Expected<MediaAccessState, QString>(MediaAccessState::granted);
}

QCoro::Task<Expected<void, QString>> ChannelFolderTrees::release(QString uri) const {
  if (!channels_) co_return Unexpected<QString>{u"no channels"_s};
  const MethodChannel channel(*channels_, u"pylo/folders"_s);
  ChannelMap arguments;
  arguments.insert(u"uri"_s, uri);
  QCoro::Task<MethodReply> pending = channel.call(u"release"_s, ChannelValue(std::move(arguments)));
  const MethodReply reply = co_await std::move(pending);
  switch (reply.kind) {
    case MethodReply::Kind::success: co_return Expected<void, QString>();
    case MethodReply::Kind::error: co_return Unexpected<QString>{reply.code};
    case MethodReply::Kind::notImplemented: break;
  }
  co_return Unexpected<QString>{u"not implemented"_s};
}

QCoro::Task<> FolderBookmarks::restore() { co_return; }

}  // namespace pylo
