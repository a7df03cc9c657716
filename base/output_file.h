// Output files that must be complete: what the program wrote is either all on disk or the
// run stops with code 40, so a full disk or a failing device is never reported as success.
// Every such stop names the file and the reason (base/files.h). Files that a run replaces
// (the settings file and its backup, the session files, the details logs, selectie.pbn, the
// page overzicht.html; the partnership files through counting/partnership_file.h) are written
// beside their target and put in its place in one step, so the target holds either its old
// or its new contents, never part of them, whatever happens in between (a full disk, a
// closed console window, a kill).
#pragma once

#include <ios>
#include <sstream>
#include <string>
#include <string_view>

#include "base/fatal.h"
#include "base/file_stream.h"

// Opens `f` on the file named by the text `path` for writing, made new and never through a
// link (FileStream), in text mode when `text` (else binary), with a buffer of `buffer_size`
// bytes, so that the whole file, when it fits, reaches the disk in one write. Stops with 40
// when it cannot be created.
void open_output(FileStream& f, const std::string& path, bool text = true,
                 std::size_t buffer_size = FileStream::kDefaultBuffer);

// Closes `f`, opened on the file `path`, when it is open. Stops with 40 when a write to it had
// failed or the close could not flush everything. A stream that is not open is left alone.
void close_output(FileStream& f, const std::string& path);

// Writes `content` to the file `path` (a temporary beside the file it is to replace), made new,
// in text mode when `text` (else binary). Stops with 40 when it cannot be made; when it cannot be
// written completely, it is removed and the run stops with 40.
void write_temporary(const std::string& path, std::string_view content, bool text);

// The temporary file of `target` while it is being replaced: target + ".tmp", in the same
// folder. A file name that would then pass the 255 bytes that a name may hold keeps its first
// bytes and gets a digest of the whole name before the ".tmp", in 255 bytes.
std::string temporary_path(const std::string& target);

// Replaces the file named by the text `target` (or creates it) with one holding exactly
// `content`, written in binary mode, or in text mode when `text` is set (CR LF line ends on
// Windows). The bytes go to temporary_path(target), which is written, flushed and closed with
// every error checked and then put in the place of `target` in one step (put_in_place in
// base/platform.h); the old file is never removed first. When anything fails the temporary
// file is removed, `target` stays as it was and the run stops with 40.
void replace_file(std::string_view target, std::string_view content, bool text = false);

// Puts the complete file named by the text `temporary`, written and closed beside `target`, in
// the place of `target` in one step (put_in_place in base/platform.h). When that fails,
// `temporary` is removed, `target` stays as it was and the run stops with 40.
void put_in_place_or_stop(const std::string& temporary, const std::string& target);

// Removes the temporary file `temporary` of an output file that could not be completed and
// stops with `stop` (code 40) at that file, for the reason `error` (errno read right after the
// failure).
[[noreturn]] void stop_after_write_error(const StopCode& stop, const std::string& temporary,
                                         int error);

// Removes the file `path` when it is a regular file: a folder or a link standing there is not
// the program's, and writing the file later reports it.
void remove_plain_file(const std::string& path);

// Removes the temporary file that a replace of `target` left behind when the program was
// killed in the middle of it. Only a regular file is removed: anything else at that path
// is not the program's.
void remove_temporary(const std::string& target);

// The same for every regular file in the folder `folder` whose name ends in ".tmp".
void remove_temporary_files(const std::string& folder);

// One output file of a run, owned by the report that writes it: a stream with a write buffer
// of its own (made at the first open and kept, so a report that writes many files allocates
// it once), every write checked when the file is closed. Every file it opens is made new, never
// written through a link (FileStream). The three ways to open it say where
// the bytes go: straight into the file, into a temporary beside it that close() puts in its
// place, or into memory (tests and the fuzz target, which need no files).
class OutputFile {
 public:
  // `buffer_size` 0: the stream's usual buffer.
  explicit OutputFile(std::size_t buffer_size = 0) : buffer_size_(buffer_size) {}
  // A file still open is closed; the temporary of an unfinished replace is removed, so the
  // target keeps its old contents.
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Makes `path` new and writes into it; stops with 40 when it cannot be created.
  void open(const std::string& path);
  // Writes into temporary_path(path); close() puts it in the place of `path`. Stops with 40
  // when the temporary cannot be created.
  void open_replacing(const std::string& path);
  // Writes into memory; close() keeps the bytes for memory().
  void open_in_memory();

  bool is_open() const { return mode_ != Mode::closed; }
  // The stream to write to while open.
  std::ostream& out() {
    return mode_ == Mode::memory ? static_cast<std::ostream&>(memory_) : file_;
  }
  // Writes `text`, noting the reason of the first write that fails for the stop at close().
  void write(std::string_view text);
  // The file as the run names it ("" in memory).
  const std::string& path() const { return path_; }

  // Closes the file: stops with 40 (the file, or the temporary, named with the reason) when a
  // write failed or the close could not flush everything, after removing the temporary of a
  // replace; then a replace puts its temporary in place (40 when it cannot). Nothing when
  // not open.
  void close();
  // Closes without completing: what was written straight into a file stays, the temporary of
  // a replace is removed. For a run that stops.
  void abandon();
  // What was written in memory.
  std::string memory() const { return memory_.str(); }

 private:
  enum class Mode { closed, direct, replacing, memory };
  void open_stream(const std::string& file);

  std::size_t buffer_size_;
  FileStream file_;
  std::ostringstream memory_;
  Mode mode_ = Mode::closed;
  std::string path_;     // the target
  std::string writing_;  // the file the stream writes: the target or its temporary
};
