#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <boost/json/object.hpp>

namespace pylo {

// The chat app's local IPC frames: little-endian op and payload length, then the payload's
// UTF-8 JSON. Ops: 0 handshake, 1 frame, 2 close, 3 ping, 4 pong.
struct DiscordFrame {
  quint32 op = 0;
  boost::json::object data;
};

struct DecodedFrames {
  qsizetype consumed = 0;
  QList<DiscordFrame> frames;
};

inline constexpr quint32 kLargestFramePayload = 4194304;

QByteArray encodeFrame(quint32 op, const boost::json::value& value);
// The complete frames at the start of `bytes`; a payload that is not strict UTF-8 holding a
// JSON object is dropped, its bytes consumed. A partial frame, or one announced larger than
// 4 MiB, stays unconsumed.
DecodedFrames decodeFrames(const QByteArray& bytes);
boost::json::object handshakePayload(const QString& applicationId);

}  // namespace pylo
