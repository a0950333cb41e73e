#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkRequest>
#include <QString>
#include <chrono>
#include <functional>

#include <qcoro/qcorotask.h>

class QNetworkAccessManager;
class QNetworkReply;

namespace pylo {

struct StreamLimits {
  std::chrono::milliseconds answer{20000};         // until the status line and headers
  std::chrono::milliseconds betweenChunks{20000};  // the longest wait for the next piece
  // Given, once the request is out, a function that stops it (harmless after the end).
  std::function<void(std::function<void()> stop)> onStart;
};

struct StreamEnd {
  enum class Kind {
    complete,  // the body was read to its end
    stopped,   // a callback asked to stop; the rest was dropped
    noAnswer,  // nothing came within the answer limit, or the connection failed first
    stalled,   // the body stopped coming, or the transfer broke
  };
  Kind kind = Kind::noAnswer;
  int status = 0;
  QString error;  // the shape of a failure, for a "Pylo: " line; never the address

  bool answered() const { return status != 0; }
};

// A GET read piece by piece. `onHead` sees the final answer's head (redirects followed, never
// to a less safe scheme) and says whether to read the body; `onChunk` gets each piece and says
// whether to go on. A body not read to its end is aborted, so the connection is released.
QCoro::Task<StreamEnd> streamGet(QNetworkAccessManager& network, QNetworkRequest request, StreamLimits limits,
                                 std::function<bool(const QNetworkReply&)> onHead,
                                 std::function<bool(const QByteArray&)> onChunk);

}  // namespace pylo
