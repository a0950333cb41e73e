#pragma once

#include <QList>
#include <vector>

#include <taglib/id3v2frame.h>
#include <taglib/id3v2tag.h>

namespace pylo {

// The frames of an ID3v2 tag by ID, gathered in one pass. Asking TagLib's frame map instead
// builds a key for every ID and stores an empty entry for each one the tag lacks.
class Id3Frames {
 public:
  explicit Id3Frames(const TagLib::ID3v2::Tag& tag);

  // The first frame with the ID, in tag order; none when the tag has none.
  TagLib::ID3v2::Frame* first(const char* id) const;
  // Every frame with the ID, in tag order.
  QList<TagLib::ID3v2::Frame*> all(const char* id) const;

 private:
  struct Entry {
    TagLib::ByteVector id;
    TagLib::ID3v2::Frame* frame = nullptr;
  };
  std::vector<Entry> entries_;
};

}  // namespace pylo
