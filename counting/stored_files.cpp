/*
 * Turns failed file operations into stops that carry errno, and replaces a file through a
 * temporary, so that `target` is touched only in the last step.
 */
#include "counting/stored_files.h"

#include <cerrno>

#include "base/files.h"
#include "base/output_file.h"
#include "base/platform.h"

void check(bool done, FileStop stop, const std::string& path) {
  // errno must still be the operation's own: call this directly after it.
  if (!done) stop_at_file(stop_code(stop), path, errno);
}

bool read_stored(FileSystem& files, const std::string& path, std::string& content) {
  if (files.read(path, content)) return true;
  const int error = errno;
  // Whatever a failed read left behind is dropped, so false comes with empty content.
  content.clear();
  if (error == ENOENT || error == ENOTDIR) return false;
  stop_at_file(stop_code(FileStop::stored_not_readable), path, error);
}

void replace_stored(FileSystem& files, const std::string& target, std::string_view bytes,
                    bool sync) {
  const std::string temporary = temporary_path(target);
  const auto fail = [&](FileStop stop, const std::string& path) {
    // Taken before the remove, which may overwrite errno.
    const int error = errno;
    files.remove(temporary);
    stop_at_file(stop_code(stop), path, error);
  };
  if (!files.write(temporary, bytes, false)) fail(FileStop::output_incomplete, temporary);
  if (sync && !files.sync(temporary)) fail(FileStop::output_not_synced, temporary);
  if (!files.put_in_place(temporary, target)) fail(FileStop::output_not_in_place, target);
}
