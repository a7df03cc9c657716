/*
 * Gathers written bytes in a buffer and hands them to the platform's file in pieces, remembering
 * the first failure. Opening a stream attaches a new file to the buffer; text then arrives through
 * xsputn or overflow, which empty a full buffer by way of flush_buffer and write_out. A failed
 * write stays recorded until the next attach, so close can still report it.
 */
#include "base/file_stream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

#ifdef _WIN32
constexpr bool kTextHasCrLf = true;
#else
constexpr bool kTextHasCrLf = false;
#endif

}  // namespace

FileOutBuffer::~FileOutBuffer() {
  close();
}

void FileOutBuffer::attach(FileHandle file, bool text, std::size_t size) {
  file_ = file;
  text_ = text && kTextHasCrLf;
  failed_ = false;
  error_ = 0;
  // A reopened stream keeps its storage when the size is unchanged. At least one byte is needed,
  // as overflow stores a character right after flushing.
  if (buffer_.size() != std::max<std::size_t>(size, 1))
    buffer_.assign(std::max<std::size_t>(size, 1), '\0');
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

bool FileOutBuffer::write_out(const char* bytes, std::size_t size) {
  // After a failure nothing more is written, so no later piece lands behind a gap.
  if (failed_) return false;
  bool done = true;
  if (!text_) {
    done = write_to_file(file_, bytes, size);
  } else {
    converted_.clear();
    for (std::size_t i = 0; i < size; ++i) {
      // "a\nb" goes out as four bytes; a "\r\n" already in the text would become "\r\r\n".
      if (bytes[i] == '\n') converted_ += '\r';
      converted_ += bytes[i];
    }
    done = write_to_file(file_, converted_.data(), converted_.size());
  }
  if (!done) {
    failed_ = true;
    error_ = errno;
  }
  return done;
}

bool FileOutBuffer::flush_buffer() {
  const std::size_t held = static_cast<std::size_t>(pptr() - pbase());
  // The pointers are reset before the write, so held bytes are dropped even when it fails.
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return held == 0 || write_out(buffer_.data(), held);
}

FileOutBuffer::int_type FileOutBuffer::overflow(int_type c) {
  if (!is_open() || !flush_buffer()) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

std::streamsize FileOutBuffer::xsputn(const char* bytes, std::streamsize count) {
  if (!is_open() || count <= 0) return 0;
  const auto size = static_cast<std::size_t>(count);
  const auto room = static_cast<std::size_t>(epptr() - pptr());
  if (size <= room) {
    std::memcpy(pptr(), bytes, size);
    pbump(static_cast<int>(size));
    return count;
  }
  if (!flush_buffer()) return 0;
  // With 8192 bytes of buffer, 9000 bytes bypass it; 500 bytes arriving when 8000 are held are
  // copied in after the flush.
  if (size >= buffer_.size()) return write_out(bytes, size) ? count : 0;
  std::memcpy(pptr(), bytes, size);
  pbump(static_cast<int>(size));
  return count;
}

int FileOutBuffer::sync() {
  return is_open() && flush_buffer() ? 0 : -1;
}

bool FileOutBuffer::close() {
  if (!is_open()) return true;
  flush_buffer();
  const FileHandle file = file_;
  // Cleared first, so a second close, such as the destructor's, does nothing.
  file_ = kNoFile;
  setp(nullptr, nullptr);
  const bool closed = close_file(file);
  if (failed_) {
    errno = error_;
    return false;
  }
  return closed;
}

bool FileStream::open(const std::string& path, bool text, std::size_t buffer_size) {
  buffer_.close();
  clear();
  const FileHandle file = open_new_file(fs_path(path));
  if (file == kNoFile) {
    setstate(std::ios::failbit);
    return false;
  }
  buffer_.attach(file, text, buffer_size);
  return true;
}

bool FileStream::close() {
  const bool done = buffer_.close();
  if (!done) setstate(std::ios::badbit);
  return done;
}
