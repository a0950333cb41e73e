#include "core/channels/standard_codec.h"

#include <QStringDecoder>
#include <QtEndian>
#include <cstring>
#include <type_traits>

namespace pylo {
namespace {

// Nested lists and maps deeper than this are refused, so that a hostile message cannot
// exhaust the stack.
constexpr int maxDepth = 64;

class Writer {
 public:
  QByteArray bytes;

  void byte(quint8 v) { bytes.append(char(v)); }
  void type(ChannelType t) { byte(quint8(t)); }

  void size(qsizetype n) {
    if (n < 254) {
      byte(quint8(n));
    } else if (n <= 0xffff) {
      byte(254);
      number(quint16(n));
    } else {
      byte(255);
      number(quint32(n));
    }
  }

  void align(int to) {
    while (bytes.size() % to != 0) byte(0);
  }

  template <typename T>
  void number(T v) {
    using Bits = std::conditional_t<sizeof(T) == 2, quint16, std::conditional_t<sizeof(T) == 4, quint32, quint64>>;
    Bits raw;
    std::memcpy(&raw, &v, sizeof raw);
    raw = qToLittleEndian(raw);
    bytes.append(reinterpret_cast<const char*>(&raw), sizeof raw);
  }

  template <typename T>
  void numbers(ChannelType t, const QList<T>& list) {
    type(t);
    size(list.size());
    align(sizeof(T) == 4 ? 4 : 8);
    for (T v : list) number(v);
  }

  void text(const QString& s) {
    const QByteArray utf8 = s.toUtf8();
    size(utf8.size());
    bytes.append(utf8);
  }

  void value(const ChannelValue& v) {
    std::visit([this](const auto& x) { write(x); }, v.data);
  }

 private:
  void write(std::monostate) { type(ChannelType::null); }
  void write(bool v) { type(v ? ChannelType::trueValue : ChannelType::falseValue); }
  void write(qint32 v) {
    type(ChannelType::int32);
    number(v);
  }
  void write(qint64 v) {
    type(ChannelType::int64);
    number(v);
  }
  void write(double v) {
    type(ChannelType::float64);
    align(8);
    number(v);
  }
  void write(const QString& v) {
    type(ChannelType::string);
    text(v);
  }
  void write(const QByteArray& v) {
    type(ChannelType::uint8List);
    size(v.size());
    bytes.append(v);
  }
  void write(const QList<qint32>& v) { numbers(ChannelType::int32List, v); }
  void write(const QList<qint64>& v) { numbers(ChannelType::int64List, v); }
  void write(const QList<double>& v) { numbers(ChannelType::float64List, v); }
  void write(const QList<float>& v) { numbers(ChannelType::float32List, v); }
  void write(const ChannelList& v) {
    type(ChannelType::list);
    size(qsizetype(v.items.size()));
    for (const auto& item : v.items) value(item);
  }
  void write(const ChannelMap& v) {
    type(ChannelType::map);
    size(qsizetype(v.entries.size()));
    for (const auto& [key, item] : v.entries) {
      value(key);
      value(item);
    }
  }
};

class Reader {
 public:
  explicit Reader(const QByteArray& bytes) : data_(bytes) {}

  std::optional<CodecError> failure;

  bool atEnd() const { return pos_ == data_.size(); }
  bool hasMore() const { return pos_ < data_.size(); }

  std::optional<quint8> byte() {
    if (!need(1)) return std::nullopt;
    return quint8(data_[pos_++]);
  }

  std::optional<ChannelValue> value(int depth = 0) {
    if (depth > maxDepth) return fail(CodecError::tooDeep);
    const auto t = byte();
    if (!t) return std::nullopt;
    switch (ChannelType(*t)) {
      case ChannelType::null: return ChannelValue();
      case ChannelType::trueValue: return ChannelValue(true);
      case ChannelType::falseValue: return ChannelValue(false);
      case ChannelType::int32: return wrap(number<qint32>());
      case ChannelType::int64: return wrap(number<qint64>());
      case ChannelType::float64:
        if (!align(8)) return std::nullopt;
        return wrap(number<double>());
      case ChannelType::largeInt:
      case ChannelType::string: return wrap(text());
      case ChannelType::uint8List: {
        const auto n = size();
        if (!n || !need(*n)) return std::nullopt;
        QByteArray out = data_.mid(pos_, *n);
        pos_ += *n;
        return ChannelValue(std::move(out));
      }
      case ChannelType::int32List: return wrap(numbers<qint32>());
      case ChannelType::int64List: return wrap(numbers<qint64>());
      case ChannelType::float64List: return wrap(numbers<double>());
      case ChannelType::float32List: return wrap(numbers<float>());
      case ChannelType::list: {
        const auto n = size();
        if (!n || !need(*n)) return std::nullopt;  // every item takes at least one byte
        ChannelList list;
        list.items.reserve(*n);
        for (qsizetype i = 0; i < *n; ++i) {
          auto item = value(depth + 1);
          if (!item) return std::nullopt;
          list.items.push_back(std::move(*item));
        }
        return ChannelValue(std::move(list));
      }
      case ChannelType::map: {
        const auto n = size();
        if (!n || !need(*n * 2)) return std::nullopt;
        ChannelMap map;
        map.entries.reserve(*n);
        for (qsizetype i = 0; i < *n; ++i) {
          auto key = value(depth + 1);
          if (!key) return std::nullopt;
          auto item = value(depth + 1);
          if (!item) return std::nullopt;
          map.insert(std::move(*key), std::move(*item));
        }
        return ChannelValue(std::move(map));
      }
    }
    return fail(CodecError::unknownType);
  }

  std::optional<QString> text() {
    const auto n = size();
    if (!n || !need(*n)) return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString out = decoder(QByteArrayView(data_.constData() + pos_, *n));
    if (decoder.hasError()) return fail(CodecError::badText);
    pos_ += *n;
    return out;
  }

 private:
  const QByteArray& data_;
  qsizetype pos_ = 0;

  std::nullopt_t fail(CodecError e) {
    if (!failure) failure = e;
    return std::nullopt;
  }

  bool need(qsizetype n) {
    if (n < 0 || data_.size() - pos_ < n) {
      fail(CodecError::truncated);
      return false;
    }
    return true;
  }

  bool align(int to) {
    const qsizetype pad = (to - pos_ % to) % to;
    if (!need(pad)) return false;
    pos_ += pad;
    return true;
  }

  template <typename T>
  std::optional<ChannelValue> wrap(std::optional<T> v) {
    if (!v) return std::nullopt;
    return ChannelValue(std::move(*v));
  }

  std::optional<qsizetype> size() {
    const auto first = byte();
    if (!first) return std::nullopt;
    if (*first < 254) return qsizetype(*first);
    if (*first == 254) {
      const auto n = number<quint16>();
      if (!n) return std::nullopt;
      return qsizetype(*n);
    }
    const auto n = number<quint32>();
    if (!n) return std::nullopt;
    return qsizetype(*n);
  }

  template <typename T>
  std::optional<T> number() {
    using Bits = std::conditional_t<sizeof(T) == 2, quint16, std::conditional_t<sizeof(T) == 4, quint32, quint64>>;
    if (!need(sizeof(T))) return std::nullopt;
    Bits raw;
    std::memcpy(&raw, data_.constData() + pos_, sizeof raw);
    pos_ += sizeof raw;
    raw = qFromLittleEndian(raw);
    T out;
    std::memcpy(&out, &raw, sizeof out);
    return out;
  }

  template <typename T>
  std::optional<QList<T>> numbers() {
    const auto n = size();
    if (!n || !align(sizeof(T) == 4 ? 4 : 8)) return std::nullopt;
    if (!need(*n * qsizetype(sizeof(T)))) return std::nullopt;
    QList<T> out;
    out.reserve(*n);
    for (qsizetype i = 0; i < *n; ++i) out.append(*number<T>());
    return out;
  }
};

template <typename T>
CodecResult<T> failed(const Reader& reader, CodecError fallback) {
  return {std::nullopt, reader.failure.value_or(fallback)};
}

}  // namespace

QByteArray encodeMessage(const ChannelValue& value) {
  Writer w;
  w.value(value);
  return w.bytes;
}

CodecResult<ChannelValue> decodeMessage(const QByteArray& bytes) {
  Reader r(bytes);
  auto v = r.value();
  if (!v) return failed<ChannelValue>(r, CodecError::truncated);
  if (!r.atEnd()) return {std::nullopt, CodecError::trailingBytes};
  return {std::move(v), {}};
}

QByteArray encodeMethodCall(const MethodCall& call) {
  Writer w;
  w.value(call.method);
  w.value(call.arguments);
  return w.bytes;
}

CodecResult<MethodCall> decodeMethodCall(const QByteArray& bytes) {
  Reader r(bytes);
  auto method = r.value();
  if (!method) return failed<MethodCall>(r, CodecError::notAMethodCall);
  const auto* name = method->as<QString>();
  if (!name) return {std::nullopt, CodecError::notAMethodCall};
  auto args = r.value();
  if (!args) return failed<MethodCall>(r, CodecError::notAMethodCall);
  if (!r.atEnd()) return {std::nullopt, CodecError::trailingBytes};
  return {MethodCall{*name, std::move(*args)}, {}};
}

QByteArray encodeSuccess(const ChannelValue& value) {
  Writer w;
  w.byte(0);
  w.value(value);
  return w.bytes;
}

QByteArray encodeError(const QString& code, const QString& message, const ChannelValue& details) {
  Writer w;
  w.byte(1);
  w.value(code);
  w.value(message);
  w.value(details);
  return w.bytes;
}

CodecResult<MethodReply> decodeReply(const QByteArray& bytes) {
  if (bytes.isEmpty()) return {MethodReply{}, {}};
  Reader r(bytes);
  const quint8 flag = *r.byte();
  MethodReply reply;
  if (flag == 0) {
    auto v = r.value();
    if (!v) return failed<MethodReply>(r, CodecError::badEnvelope);
    if (!r.atEnd()) return {std::nullopt, CodecError::trailingBytes};
    reply.kind = MethodReply::Kind::success;
    reply.value = std::move(*v);
    return {std::move(reply), {}};
  }
  if (flag != 1) return {std::nullopt, CodecError::badEnvelope};
  auto code = r.value();
  auto message = code ? r.value() : std::nullopt;
  auto details = message ? r.value() : std::nullopt;
  if (!details) return failed<MethodReply>(r, CodecError::badEnvelope);
  // Newer senders add a stack trace (text or null) after the details.
  if (r.hasMore()) {
    auto trace = r.value();
    if (!trace || !(trace->isNull() || trace->as<QString>())) return failed<MethodReply>(r, CodecError::badEnvelope);
  }
  if (!r.atEnd()) return {std::nullopt, CodecError::trailingBytes};
  const auto* codeText = code->as<QString>();
  const auto* messageText = message->as<QString>();
  if (!codeText || !(messageText || message->isNull())) return {std::nullopt, CodecError::badEnvelope};
  reply.kind = MethodReply::Kind::error;
  reply.code = *codeText;
  reply.message = messageText ? *messageText : QString();
  reply.details = std::move(*details);
  return {std::move(reply), {}};
}

}  // namespace pylo
