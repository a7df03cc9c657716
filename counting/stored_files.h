// Reading and replacing the stored files of the counting (the ledger, the partnership files and
// the batch's staging of them) through the FileSystem seam (base/platform.h): a stored file that
// is there but cannot be read, and any operation that fails, stop the run with 40 at the file.
#pragma once

#include <string>
#include <string_view>

#include "base/stops.h"

class FileSystem;

// Stops with `stop` at `path` unless the operation `done` succeeded; errno tells why.
void check(bool done, FileStop stop, const std::string& path);

// Reads the stored file `path` into `content`: true when read, false when it is not there (nor
// a folder for it); one that is there and cannot be read stops with 40 at it.
bool read_stored(FileSystem& files, const std::string& path, std::string& content);

// Writes `bytes` beside `target` and puts them in its place; `sync` puts them on the disk
// first. A failure removes the temporary and stops with 40.
void replace_stored(FileSystem& files, const std::string& target, std::string_view bytes,
                    bool sync);
