#pragma once

#include <QByteArray>
#include <QString>
#include <array>

namespace pylo {

// The UTF-16 units of the bytes 0x80 to 0xFF of a single-byte character set.
struct SingleByteTable {
  std::array<char16_t, 128> units;
};

namespace detail {
extern const SingleByteTable kSingleByteTables[13];
}

// The table of a label of the web's encoding standard (trimmed, any case); null when unknown.
const SingleByteTable* singleByteTable(const QString& label);
QString decodeSingleByte(const QByteArray& bytes, const SingleByteTable& table);

}  // namespace pylo
