#pragma once

#include <QMutex>
#include <QObject>
#include <QThreadPool>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "core/channels/method_channel.h"

namespace pylo {

// "pylo/decode", method "pcm": decodes the start of a local audio file to 16-bit PCM on a
// bounded pool of worker threads. Every answer is sent from the UI thread; answers that
// finish after the channel is gone are dropped, and that call is never answered.
class DecodeChannel : public QObject {
 public:
  explicit DecodeChannel(ChannelEnd& host, int maxWorkers = 4);
  ~DecodeChannel() override;

 private:
  // Shared with every running worker; lives until the last of them lets go.
  struct Answers {
    QMutex mutex;
    bool open = true;
    QObject* wake = nullptr;
    std::vector<std::function<void()>> pending;
    std::atomic<bool> closed{false};
  };

  void onCall(const MethodCall& call, const MethodResult& result);
  static void drain(const std::shared_ptr<Answers>& answers);

  MethodChannel channel_;
  std::shared_ptr<Answers> answers_;
  QThreadPool pool_;
};

}  // namespace pylo
