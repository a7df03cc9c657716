// An output stream on a file that is made new and never written through a link (open_new_file
// in base/platform.h), for every file the program writes whole: the output files, the
// temporaries of the files it replaces, and the lists it writes in place. Its buffer is the
// stream's own; a file that fits in it reaches the disk in one write.
#pragma once

#include <cstddef>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "base/platform.h"

// The stream buffer of FileStream: the bytes go to the platform's file through write_to_file,
// a buffer at a time; in text mode on Windows every line feed as CR LF.
class FileOutBuffer : public std::streambuf {
 public:
  FileOutBuffer() = default;
  ~FileOutBuffer() override;
  FileOutBuffer(const FileOutBuffer&) = delete;
  FileOutBuffer& operator=(const FileOutBuffer&) = delete;

  // Takes `file` (open_new_file), with a buffer of `size` bytes (at least one).
  void attach(FileHandle file, bool text, std::size_t size);
  bool is_open() const { return file_ != kNoFile; }
  // Writes out what the buffer holds and closes the file; false, with errno set, when a write
  // failed (now or before) or the close did.
  bool close();

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* bytes, std::streamsize count) override;
  int sync() override;

 private:
  bool write_out(const char* bytes, std::size_t size);
  bool flush_buffer();

  FileHandle file_ = kNoFile;
  bool text_ = false;
  bool failed_ = false;
  int error_ = 0;  // errno of the first write that failed
  std::vector<char> buffer_;
  std::string converted_;  // a piece with CR LF line ends, on Windows in text mode
};

class FileStream : public std::ostream {
 public:
  // The buffer when none is asked for: that of the standard library's file streams.
  static constexpr std::size_t kDefaultBuffer = 8192;

  FileStream() : std::ostream(&buffer_) {}
  // A file still open is closed; whether its bytes all got there is then not told.
  ~FileStream() override = default;

  // Makes the file named by the text `path` new (open_new_file) and writes into it, in text
  // mode when `text` is set (CR LF line ends on Windows), through a buffer of `buffer_size`
  // bytes. False, with errno set, when the file cannot be made. The stream's state starts
  // good.
  bool open(const std::string& path, bool text, std::size_t buffer_size = kDefaultBuffer);
  bool is_open() const { return buffer_.is_open(); }
  // Writes out the buffer and closes the file; false, with errno set (the first failure's),
  // when any write failed or the close did. Nothing to do, and true, when not open.
  bool close();

 private:
  FileOutBuffer buffer_;
};
