#include "loudness_bytes.h"

namespace pylo::test {

namespace {

QByteArray syncsafe(quint32 v) {
  QByteArray b(4, '\0');
  for (int i = 0; i < 4; ++i) b[3 - i] = char((v >> (7 * i)) & 0x7f);
  return b;
}

}  // namespace

QByteArray id3Tag(const QByteArray& description, const QByteArray& text, int padding) {
  const QByteArray body = QByteArray(1, '\0') + description + QByteArray(1, '\0') + text;
  const QByteArray frame = "TXXX" + syncsafe(quint32(body.size())) + QByteArray(2, '\0') + body;
  const QByteArray content = frame + QByteArray(padding, '\0');
  return QByteArray("ID3\x04\x00\x00", 6) + syncsafe(quint32(content.size())) + content;
}

quint32 oggCrc(const QByteArray& page) {
  quint32 crc = 0;
  for (char c : page) {
    crc ^= quint32(quint8(c)) << 24;
    for (int bit = 0; bit < 8; ++bit) crc = crc & 0x80000000u ? (crc << 1) ^ 0x04c11db7u : crc << 1;
  }
  return crc;
}

QByteArray oggPage(const QByteArray& packet, quint8 flags, quint32 sequence) {
  QByteArray lacing;
  qsizetype left = packet.size();
  while (left >= 255) {
    lacing += char(255);
    left -= 255;
  }
  lacing += char(left);
  QByteArray page = QByteArray("OggS\0", 5) + char(flags) + QByteArray(8, '\0') + le32(0x1234) + le32(sequence) +
                    QByteArray(4, '\0') + char(lacing.size()) + lacing + packet;
  const QByteArray crc = le32(oggCrc(page));
  page.replace(22, 4, crc);
  return page;
}

QByteArray opusHead(qint16 gainQ78) {
  QByteArray head = QByteArray("OpusHead\x01\x02\x38\x01\x80\xbb\x00\x00", 16);
  head += char(quint16(gainQ78) & 0xff);
  head += char(quint16(gainQ78) >> 8);
  head += '\0';
  return head;
}

}  // namespace pylo::test
