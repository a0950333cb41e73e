#include "data/library/tag_read_stream.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pylo {

namespace {

// The window a small read fills: the size of a few of TagLib's search steps, aligned so that
// its backward searches from the end of a file stay inside one window.
constexpr long kWindow = 16 * 1024;

}  // namespace

TagReadStream::TagReadStream(QByteArray fileName) : name_(std::move(fileName)) {
  fd_ = ::open(name_.constData(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) return;
  struct stat status {};
  if (::fstat(fd_, &status) != 0) {
    ::close(fd_);
    fd_ = -1;
    return;
  }
  length_ = long(status.st_size);
}

TagReadStream::~TagReadStream() {
  if (fd_ >= 0) ::close(fd_);
}

TagLib::FileName TagReadStream::name() const { return name_.constData(); }

long TagReadStream::readAt(char* into, long size, long offset) const {
  long done = 0;
  while (done < size) {
    const ssize_t got = ::pread(fd_, into + done, size_t(size - done), off_t(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += long(got);
  }
  return done;
}

TagLib::ByteVector TagReadStream::readBlock(unsigned long length) {
  if (fd_ < 0 || length == 0 || position_ >= length_) return {};
  const long wanted = long(std::min<unsigned long>(length, (unsigned long)(length_ - position_)));
  const bool inWindow = position_ >= windowStart_ && position_ + wanted <= windowStart_ + windowSize_;
  if (!inWindow && wanted >= kWindow) {
    TagLib::ByteVector block(static_cast<unsigned>(wanted));
    const long got = readAt(block.data(), wanted, position_);
    block.resize(unsigned(got));
    position_ += got;
    return block;
  }
  if (!inWindow) {
    const long aligned = position_ - position_ % kWindow;
    windowStart_ = position_ + wanted <= aligned + kWindow ? aligned : position_;
    window_.resize(size_t(kWindow));
    windowSize_ = readAt(window_.data(), std::min(kWindow, length_ - windowStart_), windowStart_);
  }
  const long offset = position_ - windowStart_;
  const long got = std::clamp(windowSize_ - offset, 0L, wanted);
  position_ += got;
  return {window_.data() + offset, unsigned(got)};
}

void TagReadStream::writeBlock(const TagLib::ByteVector&) {}

void TagReadStream::insert(const TagLib::ByteVector&, unsigned long, unsigned long) {}

void TagReadStream::removeBlock(unsigned long, unsigned long) {}

bool TagReadStream::readOnly() const { return true; }

bool TagReadStream::isOpen() const { return fd_ >= 0; }

void TagReadStream::seek(long offset, Position p) {
  if (fd_ < 0) return;
  const long base = p == Beginning ? 0 : p == Current ? position_ : length_;
  // Like a seek before the start of a file, a target below zero leaves the position alone.
  if (base + offset >= 0) position_ = base + offset;
}

long TagReadStream::tell() const { return position_; }

long TagReadStream::length() { return fd_ < 0 ? 0 : length_; }

void TagReadStream::truncate(long) {}

}  // namespace pylo
