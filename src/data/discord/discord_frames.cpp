#include "data/discord/discord_frames.h"

#include <QStringDecoder>
#include <QtEndian>

#include <boost/json/parse.hpp>

#include "core/json/json_writer.h"

namespace pylo {

namespace {

constexpr qsizetype kHeader = 8;

bool strictUtf8(const QByteArray& bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = decoder.decode(bytes);
  return !decoder.hasError();
}

}  // namespace

QByteArray encodeFrame(quint32 op, const boost::json::value& value) {
  const QByteArray payload = writeJsonBytes(value);
  QByteArray frame(kHeader, '\0');
  qToLittleEndian<quint32>(op, frame.data());
  qToLittleEndian<quint32>(quint32(payload.size()), frame.data() + 4);
  return frame + payload;
}

DecodedFrames decodeFrames(const QByteArray& bytes) {
  DecodedFrames out;
  while (bytes.size() - out.consumed >= kHeader) {
    const char* at = bytes.constData() + out.consumed;
    const quint32 op = qFromLittleEndian<quint32>(at);
    const quint32 length = qFromLittleEndian<quint32>(at + 4);
    if (length > kLargestFramePayload || bytes.size() - out.consumed < kHeader + qsizetype(length)) break;
    const QByteArray payload = bytes.mid(out.consumed + kHeader, length);
    out.consumed += kHeader + length;
    if (!strictUtf8(payload)) continue;
    boost::system::error_code error;
    boost::json::value json = boost::json::parse(std::string_view(payload.constData(), size_t(payload.size())), error);
    if (error || !json.is_object()) continue;
    out.frames << DiscordFrame{op, std::move(json.as_object())};
  }
  return out;
}

boost::json::object handshakePayload(const QString& applicationId) {
  return boost::json::object{{"v", 1}, {"client_id", toJsonString(applicationId)}};
}

}  // namespace pylo
