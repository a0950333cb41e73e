#pragma once

#include <QByteArray>
#include <vector>

#include <taglib/tiostream.h>

namespace pylo {

// A read-only file stream for TagLib that answers what TagLib's own stream asks the system for
// on every call: the length is taken once at the opening, seeks only move a position, and small
// reads come from one buffered window. TagLib reads a song in dozens of small pieces, so this
// turns about a hundred system calls per file into a handful; the bytes read are the same.
class TagReadStream : public TagLib::IOStream {
 public:
  explicit TagReadStream(QByteArray fileName);
  ~TagReadStream() override;
  TagReadStream(const TagReadStream&) = delete;
  TagReadStream& operator=(const TagReadStream&) = delete;

  TagLib::FileName name() const override;
  TagLib::ByteVector readBlock(unsigned long length) override;
  void writeBlock(const TagLib::ByteVector& data) override;
  void insert(const TagLib::ByteVector& data, unsigned long start, unsigned long replace) override;
  void removeBlock(unsigned long start, unsigned long length) override;
  bool readOnly() const override;
  bool isOpen() const override;
  void seek(long offset, Position p) override;
  long tell() const override;
  long length() override;
  void truncate(long length) override;

 private:
  // Reads up to `size` bytes at `offset`, through short reads and interruptions; the count read.
  long readAt(char* into, long size, long offset) const;

  QByteArray name_;
  int fd_ = -1;
  long length_ = 0;
  long position_ = 0;
  std::vector<char> window_;
  long windowStart_ = 0;
  long windowSize_ = 0;
};

}  // namespace pylo
