#include "core/net/http_stream.h"

#include <QMetaEnum>
#include <QPointer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <memory>

#include "core/async/completion.h"

namespace pylo {

namespace {

struct StreamState {
  Done finished;
  StreamEnd end;
  bool headSeen = false;
  bool timedOut = false;
  bool stopped = false;
  qint64 received = 0;
  qint64 promised = -1;  // the body's length as the head gave it, when the bytes are as sent
};

// The length the head promises for the bytes we are handed; -1 when it gives none, when the
// answer has no body whatever its head says (204, 304) or when the body comes decoded (then the
// length is the encoded one's).
qint64 promisedLength(const QNetworkReply& reply, int status) {
  if (status == 204 || status == 304) return -1;
  const QByteArray coding = reply.rawHeader("Content-Encoding").trimmed().toLower();
  const QVariant length = reply.header(QNetworkRequest::ContentLengthHeader);
  if (!length.isValid() || (!coding.isEmpty() && coding != "identity")) return -1;
  return length.toLongLong();
}

bool isFollowedRedirect(const QNetworkReply& reply, int status) {
  return status >= 300 && status < 400 && status != 304 &&
         reply.hasRawHeader("Location");
}

QString errorName(const QNetworkReply& reply) {
  const char* name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply.error());
  return name ? QString::fromLatin1(name) : QStringLiteral("network error");
}

}  // namespace

QCoro::Task<StreamEnd> streamGet(QNetworkAccessManager& network, QNetworkRequest request, StreamLimits limits,
                                 std::function<bool(const QNetworkReply&)> onHead,
                                 std::function<bool(const QByteArray&)> onChunk) {
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setMaximumRedirectsAllowed(5);
  auto state = std::make_shared<StreamState>();
  std::unique_ptr<QNetworkReply> reply(network.get(request));
  QNetworkReply* raw = reply.get();
  QTimer timer;
  timer.setSingleShot(true);

  const auto stop = [state, raw] {
    state->stopped = true;
    raw->abort();
  };
  const auto readHead = [state, raw, &onHead, &timer, stop, limits] {
    if (state->headSeen) return;
    const int status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 0 || isFollowedRedirect(*raw, status)) return;
    state->headSeen = true;
    state->end.status = status;
    state->promised = promisedLength(*raw, status);
    timer.start(limits.betweenChunks);
    if (!onHead(*raw)) stop();
  };
  QObject::connect(raw, &QNetworkReply::metaDataChanged, raw, readHead);
  QObject::connect(raw, &QNetworkReply::readyRead, raw, [state, raw, &onChunk, &timer, stop, readHead, limits] {
    readHead();
    if (state->stopped) return;
    timer.start(limits.betweenChunks);
    const QByteArray piece = raw->readAll();
    state->received += piece.size();
    if (!piece.isEmpty() && !onChunk(piece)) stop();
  });
  QObject::connect(&timer, &QTimer::timeout, raw, [state, raw] {
    state->timedOut = true;
    raw->abort();
  });
  QObject::connect(raw, &QNetworkReply::finished, raw, [state] { state->finished.complete({}); });
  timer.start(limits.answer);
  if (limits.onStart) {
    limits.onStart([state, guard = QPointer<QNetworkReply>(raw)] {
      if (!guard || state->finished.isComplete()) return;
      state->stopped = true;
      guard->abort();
    });
  }
  if (raw->isFinished()) state->finished.complete({});
  co_await state->finished;
  timer.stop();

  if (!state->stopped && !state->timedOut) {
    readHead();
    if (!state->stopped && raw->bytesAvailable() > 0) {
      const QByteArray rest = raw->readAll();
      state->received += rest.size();
      if (!onChunk(rest)) state->stopped = true;
    }
  }
  StreamEnd end = state->end;
  if (state->stopped) {
    end.kind = StreamEnd::Kind::stopped;
  } else if (state->timedOut) {
    end.kind = state->headSeen ? StreamEnd::Kind::stalled : StreamEnd::Kind::noAnswer;
    end.error = state->headSeen ? QStringLiteral("no data in time") : QStringLiteral("no answer in time");
  } else if (raw->error() != QNetworkReply::NoError && !(state->headSeen && raw->error() >= QNetworkReply::ContentAccessDenied)) {
    end.kind = state->headSeen ? StreamEnd::Kind::stalled : StreamEnd::Kind::noAnswer;
    end.error = errorName(*raw);
  } else if (state->promised >= 0 && state->received < state->promised) {
    // A connection that ends early may still be reported as a finished answer.
    end.kind = StreamEnd::Kind::stalled;
    end.error = QStringLiteral("short body");
  } else {
    end.kind = StreamEnd::Kind::complete;
  }
  raw->disconnect();
  co_return end;
}

}  // namespace pylo
