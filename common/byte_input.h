// Bytes of a file read in order through a fixed buffer, and the token reading that the checkers
// and the validators share: a token is read a byte at a time, judged as it comes and kept only
// as far as asked, so neither a huge nor an endless token costs memory, and a token whose first
// bytes already rule it out is not read on: a reader decides on the bytes it has, and never waits
// on a pipe for more once they decide. Pipes and terminals read as files do.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

#include "printable.h"

namespace common {

class ByteInput {
 public:
  static constexpr int kEnd = -1;
  static constexpr size_t kBufferSize = 1 << 16;

  // Takes `fd` over and closes it; -1 (a file that could not be opened) reads as a failed read.
  explicit ByteInput(int fd) : fd_(fd), buffer_(new char[kBufferSize]) {
    struct stat info;
    regular_ = fd >= 0 && fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  }
  ~ByteInput() {
    if (fd_ >= 0) close(fd_);
  }
  ByteInput(const ByteInput&) = delete;
  ByteInput& operator=(const ByteInput&) = delete;

  // The next byte (0..255) without taking it, or kEnd at the end or after a failed read.
  int peek() {
    if (at_ == size_ && !refill()) return kEnd;
    return static_cast<unsigned char>(buffer_[at_]);
  }

  void take() { ++at_; }

  // Whether peek() returns without waiting: the next byte is already read, or the file is a
  // regular one, whose reads never wait (a pipe's or a terminal's may wait for their writer).
  bool ready() const { return at_ < size_ || regular_; }

  // Why a read failed ("Is a directory"), or empty while none has.
  const std::string& error() const { return error_; }

 private:
  bool refill() {
    if (done_) return false;
    ssize_t got = 0;
    do got = read(fd_, buffer_.get(), kBufferSize);
    while (got < 0 && errno == EINTR);
    if (got <= 0) {
      done_ = true;
      if (got < 0) error_ = std::strerror(errno);
      return false;
    }
    at_ = 0;
    size_ = static_cast<size_t>(got);
    return true;
  }

  int fd_;
  std::unique_ptr<char[]> buffer_;
  size_t at_ = 0, size_ = 0;
  bool done_ = false, regular_ = false;
  std::string error_;
};

// The token that starts at the next byte and runs up to a byte for which `ends(c)` holds or to
// the end of the input. Its first `keep` bytes are kept (at least kShownLength). `each(c)` sees
// every byte in order and returns false at the first that rules the token out; the reading then
// goes on only as far as it need not wait (over bytes already read from a pipe) and only until
// there are kShownLength bytes to show, and the token is marked as not whole when it may go on.
template <class Ends, class Each>
Token readToken(ByteInput& in, size_t keep, Ends ends, Each each) {
  keep = std::max(keep, kShownLength);
  Token token;
  bool going = true;
  while (going || in.ready()) {
    int c = in.peek();
    if (c == ByteInput::kEnd || ends(c)) return token;
    if (!going && token.head.size() >= kShownLength) break;
    in.take();
    ++token.length;
    if (token.head.size() < keep) token.head += static_cast<char>(c);
    if (going) going = each(static_cast<char>(c));
  }
  token.whole = false;
  return token;
}

}  // namespace common
