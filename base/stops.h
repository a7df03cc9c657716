// The error stops of the output and stored files: a file that cannot be made, written whole,
// synced, put in place, removed or read (back). Each name's row gives the number the report shows,
// the text it writes to standard error and the explanation of the line that says where
// (base/fatal.h).
#pragma once

#include <cstddef>
#include <utility>

#include "base/fatal.h"

enum class FileStop {
  // Output files.
  output_not_opened,         // an output file cannot be created
  output_incomplete,         // an output file did not get all its bytes
  output_not_in_place,       // a complete new file cannot replace the old one
  output_not_readable_back,  // a list the run has just written cannot be read back
  output_not_synced,         // a file's bytes cannot be put on the disk for good
  output_not_removed,        // a file that the run replaces cannot be removed

  // The stored files: the ledger and the partnership files.
  stored_not_readable,  // a stored file that is there cannot be read
  stored_not_writable,  // a stored file that is there cannot be written
};

inline constexpr StopRow<FileStop> kFileStops[] = {
    // Output files.
    {FileStop::output_not_opened, {40, kStopTextOutputFile, "het bestand kan niet worden gemaakt"}},
    {FileStop::output_incomplete,
     {40, kStopTextOutputFile, "het bestand kan niet volledig worden geschreven"}},
    {FileStop::output_not_in_place,
     {40, kStopTextOutputFile, "het nieuwe bestand kan de plaats van het oude niet innemen"}},
    {FileStop::output_not_readable_back,
     {40, kStopTextOutputFile, "het bestand is geschreven, maar kan niet worden teruggelezen"}},
    {FileStop::output_not_synced,
     {40, kStopTextOutputFile, "het bestand kan niet blijvend op de schijf worden gezet"}},
    {FileStop::output_not_removed,
     {40, kStopTextOutputFile, "het oude bestand kan niet worden verwijderd"}},
    // The stored files.
    {FileStop::stored_not_readable,
     {40, kStopTextOutputFile, "het bestand kan niet worden gelezen"}},
    {FileStop::stored_not_writable,
     {40, kStopTextOutputFile, "het bestand kan niet worden bijgeschreven"}},
};
static_assert(rows_in_order(kFileStops, FileStop::stored_not_writable),
              "the table follows the order of the names, one row per name");

inline const StopCode& stop_code(FileStop name) {
  return kFileStops[static_cast<std::size_t>(name)].code;
}

[[noreturn]] inline void fatal(FileStop name, Location location = {}) {
  fatal(stop_code(name), std::move(location));
}
