#pragma once

#include <QByteArray>
#include <QtEndian>

// Builders of small song-file structures for the header walkers' tests.
namespace pylo::test {

inline QByteArray be32(quint32 v) {
  QByteArray b(4, '\0');
  qToBigEndian(v, b.data());
  return b;
}

inline QByteArray le32(quint32 v) {
  QByteArray b(4, '\0');
  qToLittleEndian(v, b.data());
  return b;
}

inline QByteArray box(const QByteArray& type, const QByteArray& payload) {
  return be32(quint32(8 + payload.size())) + type + payload;
}

// An ID3v2.4 tag of one user-defined text frame (Latin-1), its size syncsafe.
QByteArray id3Tag(const QByteArray& description, const QByteArray& text, int padding = 0);

// The Ogg page CRC of `page`, whose checksum field must be zero.
quint32 oggCrc(const QByteArray& page);
// One Ogg page holding `packet` whole; `flags` 2 marks the first page of a stream.
QByteArray oggPage(const QByteArray& packet, quint8 flags, quint32 sequence);
// An "OpusHead" packet with the output gain in Q7.8 dB.
QByteArray opusHead(qint16 gainQ78);

}  // namespace pylo::test
