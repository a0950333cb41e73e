#include "core/json/json_writer.h"

#include <charconv>
#include <cmath>

namespace pylo {

namespace json = boost::json;

namespace {

// A real printed as the shortest digits that read back to it, placed like ECMAScript's
// Number-to-text rule, with ".0" added when the result would read as an integer.
std::string realText(double value) {
  if (!std::isfinite(value)) return "null";
  if (value == 0) return std::signbit(value) ? "-0.0" : "0.0";
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  if (ec != std::errc()) return "null";
  std::string_view sci(buffer, size_t(end - buffer));
  std::string out;
  if (sci.front() == '-') {
    out += '-';
    sci.remove_prefix(1);
  }
  const size_t e = sci.find('e');
  std::string digits;
  for (char c : sci.substr(0, e)) {
    if (c != '.') digits += c;
  }
  int exponent = 0;
  std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+' ? 1 : 0), sci.data() + sci.size(), exponent);
  const int k = int(digits.size());
  const int n = exponent + 1;  // value = 0.digits * 10^n
  if (k <= n && n <= 21) {
    out += digits;
    out.append(size_t(n - k), '0');
    out += ".0";
  } else if (0 < n && n <= 21) {
    out += digits.substr(0, size_t(n));
    out += '.';
    out += digits.substr(size_t(n));
  } else if (-6 < n && n <= 0) {
    out += "0.";
    out.append(size_t(-n), '0');
    out += digits;
  } else {
    out += digits[0];
    if (k > 1) {
      out += '.';
      out += digits.substr(1);
    }
    out += 'e';
    out += n - 1 >= 0 ? '+' : '-';
    out += std::to_string(std::abs(n - 1));
  }
  return out;
}

void writeString(std::string& out, json::string_view text) {
  static constexpr char hex[] = "0123456789abcdef";
  out += '"';
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (u < 0x20) {
          out += "\\u00";
          out += hex[u >> 4];
          out += hex[u & 0xF];
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

class Writer {
 public:
  Writer(std::string& out, JsonLayout layout) : out_(out), indented_(layout == JsonLayout::indented) {}

  void write(const json::value& value, int depth) {
    switch (value.kind()) {
      case json::kind::null: out_ += "null"; break;
      case json::kind::bool_: out_ += value.get_bool() ? "true" : "false"; break;
      case json::kind::int64: out_ += std::to_string(value.get_int64()); break;
      case json::kind::uint64: out_ += std::to_string(value.get_uint64()); break;
      case json::kind::double_: out_ += realText(value.get_double()); break;
      case json::kind::string: writeString(out_, value.get_string()); break;
      case json::kind::array: writeArray(value.get_array(), depth); break;
      case json::kind::object: writeObject(value.get_object(), depth); break;
    }
  }

 private:
  void newline(int depth) {
    if (!indented_) return;
    out_ += '\n';
    out_.append(size_t(depth) * 2, ' ');
  }

  void writeArray(const json::array& array, int depth) {
    out_ += '[';
    bool first = true;
    for (const json::value& item : array) {
      if (!first) out_ += ',';
      first = false;
      newline(depth + 1);
      write(item, depth + 1);
    }
    if (!array.empty()) newline(depth);
    out_ += ']';
  }

  void writeObject(const json::object& object, int depth) {
    out_ += '{';
    bool first = true;
    for (const json::key_value_pair& member : object) {
      if (!first) out_ += ',';
      first = false;
      newline(depth + 1);
      writeString(out_, member.key());
      out_ += indented_ ? ": " : ":";
      write(member.value(), depth + 1);
    }
    if (!object.empty()) newline(depth);
    out_ += '}';
  }

  std::string& out_;
  bool indented_;
};

}  // namespace

std::string formatJsonReal(double value) { return realText(value); }

std::string writeJson(const json::value& value, JsonLayout layout) {
  std::string out;
  Writer(out, layout).write(value, 0);
  return out;
}

QByteArray writeJsonBytes(const json::value& value, JsonLayout layout) {
  const std::string text = writeJson(value, layout);
  return QByteArray(text.data(), qsizetype(text.size()));
}

QString fromJsonString(json::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

json::string toJsonString(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return json::string(json::string_view(utf8.constData(), size_t(utf8.size())));
}

}  // namespace pylo
