#include "base/files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

#include "base/paths.h"
#include "support/stop.h"
#include "support/werkmap.h"

TEST(Files, ReasonsAreToldInDutch) {
  Werkmap map;
  map.maak_huidig();
  map.schrijf("output/");
  map.schrijf("data", "geen map\n");
  const struct {
    std::string pad;
    int fout;
    std::string reden;
  } gevallen[] = {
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
  for (const auto& g : gevallen) EXPECT_EQ(bestandsreden(g.pad, g.fout), g.reden) << g.pad;
}

TEST(Files, ListIsReadBackLineByLineOrStopsWith40) {
  Werkmap map;
  map.maak_huidig();
  map.schrijf("a.lst", "een\ntwee\n");
  map.schrijf("b.lst", "een\n\ntwee");
  map.schrijf("c.lst/");
  EXPECT_EQ(lees_lijst("a.lst"), (std::vector<std::string>{"een", "twee"}));
  EXPECT_EQ(lees_lijst("b.lst"), (std::vector<std::string>{"een", "", "twee"}));
  const auto stop = stop_van([] { lees_lijst("c.lst"); });
  ASSERT_TRUE(stop);
  EXPECT_EQ(stop->stop, Stop::uitvoer_niet_terug_te_lezen);
  EXPECT_EQ(plaatsregel(*stop), " - Bestand c.lst: is een map\n");
}
