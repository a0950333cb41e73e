#include "data/library/id3_frames.h"

namespace pylo {

Id3Frames::Id3Frames(const TagLib::ID3v2::Tag& tag) {
  const TagLib::ID3v2::FrameList& frames = tag.frameList();
  entries_.reserve(frames.size());
  for (TagLib::ID3v2::Frame* frame : frames) entries_.push_back(Entry{frame->frameID(), frame});
}

TagLib::ID3v2::Frame* Id3Frames::first(const char* id) const {
  for (const Entry& entry : entries_) {
    if (entry.id == id) return entry.frame;
  }
  return nullptr;
}

QList<TagLib::ID3v2::Frame*> Id3Frames::all(const char* id) const {
  QList<TagLib::ID3v2::Frame*> out;
  for (const Entry& entry : entries_) {
    if (entry.id == id) out.append(entry.frame);
  }
  return out;
}

}  // namespace pylo
