#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "core/channels/channel_value.h"

namespace pylo {

// The standard message encoding shared by the host and the application module: one type
// byte per value, size prefixes of 1, 3 or 5 bytes, numbers little-endian, and floating
// point data aligned to 4 or 8 bytes from the start of the message.
enum class ChannelType : quint8 {
  null = 0,
  trueValue = 1,
  falseValue = 2,
  int32 = 3,
  int64 = 4,
  largeInt = 5,  // read as its text; never written
  float64 = 6,
  string = 7,
  uint8List = 8,
  int32List = 9,
  int64List = 10,
  float64List = 11,
  list = 12,
  map = 13,
  float32List = 14,
};

enum class CodecError { truncated, unknownType, badText, tooDeep, trailingBytes, notAMethodCall, badEnvelope };

template <typename T>
struct CodecResult {
  std::optional<T> value;
  CodecError error = CodecError::truncated;
  bool ok() const { return value.has_value(); }
};

QByteArray encodeMessage(const ChannelValue& value);
CodecResult<ChannelValue> decodeMessage(const QByteArray& bytes);

struct MethodCall {
  QString method;
  ChannelValue arguments;
};

QByteArray encodeMethodCall(const MethodCall& call);
CodecResult<MethodCall> decodeMethodCall(const QByteArray& bytes);

// A method call's answer. Not implemented travels as an empty reply.
struct MethodReply {
  enum class Kind { success, error, notImplemented };
  Kind kind = Kind::notImplemented;
  ChannelValue value;
  QString code;
  QString message;
  ChannelValue details;
};

QByteArray encodeSuccess(const ChannelValue& value);
QByteArray encodeError(const QString& code, const QString& message, const ChannelValue& details = {});
CodecResult<MethodReply> decodeReply(const QByteArray& bytes);

}  // namespace pylo
