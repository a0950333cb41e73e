#pragma once

#include <QString>
#include <memory>

#include <taglib/tfile.h>
#include <taglib/tstring.h>

namespace pylo {

inline QString qtText(const TagLib::String& text) {
  // TagLib keeps wide characters; handing them over directly skips a round trip through UTF-8.
  return QString::fromWCharArray(text.toCWString(), qsizetype(text.size()));
}

// Opens a song file with the TagLib class its extension names; none when the file is missing,
// of another kind, or not valid for that class.
std::unique_ptr<TagLib::File> openTagFile(const QString& path, bool readAudioProperties);

}  // namespace pylo
