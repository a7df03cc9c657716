/*
 * Checks the Dutch reason given for a file that fails, and the reading back of a list. Real files
 * and folders are set up first because the reason depends on the disk as well as on the error
 * number: ENOENT reads "bestaat niet" when the folder is there and names the folder when it is
 * not.
 */
#include "base/files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

#include "base/paths.h"
#include "base/stops.h"
#include "support/stop.h"
#include "support/work_folder.h"

TEST(Files, ReasonsAreToldInDutch) {
  WorkFolder folder;
  folder.make_current();
  folder.write("output/");
  // A plain file where a folder is expected, so that data/dir.lst has a parent that exists but
  // cannot hold it.
  folder.write("data", "geen map\n");
  const struct {
    std::string path;
    // An error without a Dutch text, such as EIO, falls back to the system's message, and 0 gives
    // "onbekende oorzaak".
    int error;
    std::string reason;
  } cases[] = {
      {"output", EACCES, "is een map"},  // the folder wins over what the system said
      {join_path("output", "x.pbn"), EISDIR, "is een map"},
      {join_path("output", "x.pbn"), ENOSPC, "schijf vol"},
      {join_path("output", "x.pbn"), EACCES, "geen toegang"},
      {join_path("output", "x.pbn"), EROFS, "geen toegang"},
      {join_path("output", "x.pbn"), ENOENT, "bestaat niet"},
      {join_path("nergens", "x.pbn"), ENOENT, "de map nergens ontbreekt"},
      {join_path("data", "dir.lst"), ENOTDIR, "de map data ontbreekt"},
      {join_path("output", "x.pbn"), EIO, std::generic_category().message(EIO)},
      {join_path("output", "x.pbn"), 0, "onbekende oorzaak"},
  };
  for (const auto& g : cases) EXPECT_EQ(file_reason(g.path, g.error), g.reason) << g.path;
}

TEST(Files, ListIsReadBackLineByLineOrStopsWith40) {
  WorkFolder folder;
  folder.make_current();
  folder.write("a.lst", "een\ntwee\n");
  // The empty line must be kept, and the last line counts without a line end.
  folder.write("b.lst", "een\n\ntwee");
  folder.write("c.lst/");
  EXPECT_EQ(read_list("a.lst"), (std::vector<std::string>{"een", "twee"}));
  EXPECT_EQ(read_list("b.lst"), (std::vector<std::string>{"een", "", "twee"}));
  const auto stop = stop_of([] { read_list("c.lst"); });
  ASSERT_TRUE(stop);
  // Compares addresses: the stop points at the row of the table itself.
  EXPECT_EQ(stop->stop, &stop_code(FileStop::output_not_readable_back));
  EXPECT_EQ(location_line(*stop), " - Bestand c.lst: is een map\n");
}
