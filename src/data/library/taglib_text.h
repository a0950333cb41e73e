#pragma once

#include <QString>
#include <memory>

#include <taglib/tfile.h>
#include <taglib/tiostream.h>
#include <taglib/tstring.h>

namespace pylo {

inline QString qtText(const TagLib::String& text) {
  // TagLib keeps wide characters; handing them over directly skips a round trip through UTF-8.
  return QString::fromWCharArray(text.toCWString(), qsizetype(text.size()));
}

// Opens a song file with the TagLib class its extension names; none when the file is missing,
// of another kind, or not valid for that class.
std::unique_ptr<TagLib::File> openTagFile(const QString& path, bool readAudioProperties);

// A song file opened for reading only, together with the stream TagLib reads it through.
class TagFile {
 public:
  TagFile() = default;
  TagFile(std::unique_ptr<TagLib::IOStream> stream, std::unique_ptr<TagLib::File> file)
      : stream_(std::move(stream)), file_(std::move(file)) {}

  TagLib::File* get() const { return file_.get(); }
  TagLib::File* operator->() const { return file_.get(); }
  TagLib::File& operator*() const { return *file_; }
  explicit operator bool() const { return bool(file_); }

 private:
  std::unique_ptr<TagLib::IOStream> stream_;  // declared first: the file is closed before it
  std::unique_ptr<TagLib::File> file_;
};

// openTagFile for reading only, through a stream that spares TagLib's many small system calls;
// the tags, properties and pictures read are the same.
TagFile openTagFileReadOnly(const QString& path, bool readAudioProperties);

}  // namespace pylo
