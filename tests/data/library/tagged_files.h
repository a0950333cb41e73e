#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace pylo::test {

// A small song file of the extension's format, made once per folder and copied for every
// fixture (ffmpeg is slow to start), then tagged through TagLib's property interface.
// Returns false when the file could not be made.
bool makeTaggedFile(const QString& path, const QMap<QString, QStringList>& properties = {},
                    const QByteArray& frontCover = {});

// The same song file without tags.
bool makePlainFile(const QString& path);

}  // namespace pylo::test
