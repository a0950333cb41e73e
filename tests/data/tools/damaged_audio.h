#pragma once

#include <QByteArray>
#include <QString>

// Song files damaged on purpose, the way tag editors leave them, for the repair tests.
namespace pylo::test {

// An ID3v2.3 block of `body` zero bytes (padding), with its synchsafe size.
QByteArray id3Block(int body);
// A sine tone encoded by ffmpeg (format by extension); false when ffmpeg failed.
bool encodeTone(const QString& path, double seconds = 3.0);
// Another ID3 block right behind the file's first one.
bool stackId3(const QString& path);
// Clears the last-block flag of the FLAC metadata chain.
bool openFlacChain(const QString& path);
// Grows the leading moov box by a free box, leaving the chunk offsets where they were.
bool shiftMoov(const QString& path, int by);
// The MD5 of the decoded audio (ffmpeg -f md5), empty when decoding failed.
QByteArray audioMd5(const QString& path);
// Whether ffmpeg decodes the whole file without an error.
bool decodesCleanly(const QString& path);

}  // namespace pylo::test
