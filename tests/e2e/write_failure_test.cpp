// Output that does not reach the disk completely is never reported as success: every output
// file that cannot be created, written or closed stops the run with code 40, naming the file
// and the reason (is een map, schijf vol, geen toegang), after which the program waits for
// Enter and ends with status 255. Runs as root too, where permissions stop
// nothing: a folder standing at a file's path makes its creation fail, a link to /dev/full
// makes its writing fail, and tmpfs mounts give a read-only and a full output folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "counting/catalogue.h"
#include "support/e2e_harness.h"

namespace {

#ifndef _WIN32

const std::string kSessie = "output/Zondag_middag_toernooi_A20210207_jan_b";
const std::string kBatchRegel =
    "Bestand toernooi_paren.txt  Zondag_middag_toernooi A - 07-02-2021, 2 spellen  "
    "jan.b-piet (paren)\n";
const std::string kFoutTekst = " - Uitvoer bestand kan niet worden geopened.\n";

// The default settings with situation 0 selected and no minimum for the partnership totals,
// so that every output file of a batch receives bytes.
std::string instellingen_die_alles_schrijven() {
  std::ostringstream s;
  s0150_print_lijst('p', s);
  std::string tekst = s.str();
  tekst.replace(tekst.find("parameter 1;24;"), 15, "parameter 1;0;");
  tekst.replace(tekst.find("\n0;x; ;"), 7, "\n0;x;x;");
  return tekst;
}

// A working folder with the tournament page and those settings.
void vul(Werkmap& w) {
  w.schrijf("toernooi_paren.txt", fixture("toernooi_paren.txt"));
  w.schrijf("Init_Kaartlens.csv", instellingen_die_alles_schrijven());
  w.schrijf("output/");
  w.schrijf("data/");
}

// The stop with its location line: the file and the reason.
void verwacht_stop_40(const E2eResult& u, const std::string& voor_de_stop, const std::string& wat,
                      const std::string& bestand, const std::string& reden) {
  EXPECT_EQ(u.out, menu_scherm() + "\n" + voor_de_stop + fout_einde(40)) << wat;
  EXPECT_EQ(u.err, kFoutTekst + " - Bestand " + bestand + ": " + reden + "\n") << wat;
  EXPECT_EQ(u.status, 255) << wat;
}

TEST(WriteFailure, EveryOutputFileThatCannotBeCreatedOrWrittenStopsWith40) {
  const std::string enkel = "toernooi_paren.txt\n\n", batch = "b\n\n";
  struct Geval {
    std::string invoer;
    std::string pad;
    std::string voor_stop_bij_map;  // console text before the stop when creation fails
    std::string voor_stop_bij_vol;  // ... and when the bytes do not fit
  } gevallen[] = {
      {enkel, kSessie + ".pbn", "", ""},
      {enkel, kSessie + ".txt", "", ""},
      {enkel, "data/jan.b_piet_p.dat.tmp", "", ""},
      {batch, kSessie + ".pbn", "", kBatchRegel},
      {batch, "output/details.txt", "", kBatchRegel},
      {batch, "output/details.csv", "", kBatchRegel},
      {batch, "output/selectie.pbn", "", kBatchRegel},
      {batch, "output/overzicht.txt", kBatchRegel, kBatchRegel},
      {batch, "output/overzicht.html.tmp", "", kBatchRegel},
      {"l\n\ne\n", "output/lijst.txt", "", ""},
  };
  for (const Geval& g : gevallen) {
    {
      Werkmap w;
      vul(w);
      w.schrijf(g.pad + "/");
      verwacht_stop_40(start_programma(w, g.invoer), g.voor_stop_bij_map, "folder at " + g.pad,
                       g.pad, "is een map");
    }
    {
      Werkmap w;
      vul(w);
      w.koppel(g.pad, "/dev/full");
      verwacht_stop_40(start_programma(w, g.invoer), g.voor_stop_bij_vol, "disk full at " + g.pad,
                       g.pad, "schijf vol");
    }
  }
}

// The page overzicht.html is written beside its place and put there at the end of the batch:
// when that fails, the batch stops and leaves neither the page nor its temporary file.
TEST(WriteFailure, OverviewPageThatCannotBePutInPlaceStopsWith40) {
  Werkmap w;
  vul(w);
  w.schrijf("output/overzicht.html/bezet.txt", "een map op de plek van de pagina\n");
  verwacht_stop_40(start_programma(w, "b\n\n"), kBatchRegel,
                   "folder holding a file at overzicht.html", "output/overzicht.html",
                   "is een map");
  const auto bestanden = w.bestanden();
  EXPECT_EQ(bestanden.count("output/overzicht.html.tmp"), 0u);
  EXPECT_EQ(bestanden.at("output/overzicht.html/bezet.txt"), "een map op de plek van de pagina\n");
}

TEST(WriteFailure, OutputThatIsAFileStopsBothRunModes) {
  // The first file each run mode makes in output.
  for (const auto& [invoer, eerste] :
       {std::pair<std::string, std::string>{"toernooi_paren.txt\n\n", kSessie + ".pbn"},
        {"b\n\n", "output/details.txt"}}) {
    Werkmap w;
    vul(w);
    std::filesystem::remove(w.pad("output"));
    w.schrijf("output", "geen map\n");
    verwacht_stop_40(start_programma(w, invoer), "", invoer, eerste, "de map output ontbreekt");
    EXPECT_EQ(w.bestanden()["output"], "geen map\n");
  }
}

TEST(WriteFailure, ReadOnlyOutputFolderStops) {
  Werkmap w;
  vul(w);
  if (!w.mount_tmpfs("output", "ro")) GTEST_SKIP() << "no tmpfs mount on this machine";
  verwacht_stop_40(start_programma(w, "toernooi_paren.txt\n\n"), "", "read-only output",
                   kSessie + ".pbn", "geen toegang");
}

TEST(WriteFailure, FullFileSystemStopsAndNothingClaimsSuccess) {
  // The first file found short: the session PBN file, closed after the page's boards; in a
  // batch the page overzicht.html, checked at the end of every page.
  struct Geval {
    std::string invoer, voor_stop, bestand;
  } gevallen[] = {{"toernooi_paren.txt\n\n", "", kSessie + ".pbn"},
                  {"b\n\n", kBatchRegel, "output/overzicht.html.tmp"}};
  for (const auto& [invoer, voor_stop, bestand] : gevallen) {
    Werkmap w;
    vul(w);
    if (!w.mount_tmpfs("output", "size=64k")) GTEST_SKIP() << "no tmpfs mount on this machine";
    {
      std::ofstream vol(w.pad("output/vulsel"), std::ios::binary);
      const std::string blok(4096, 'x');
      while (vol.write(blok.data(), static_cast<std::streamsize>(blok.size())) && vol.flush()) {
      }
    }
    verwacht_stop_40(start_programma(w, invoer), voor_stop, "full output folder, input " + invoer,
                     bestand, "schijf vol");
  }
}

TEST(WriteFailure, SettingsRebuildOnAFullDiskKeepsTheUsersFile) {
  // The user's settings file has a line too few, so start-up rebuilds it, on a working
  // folder that is a full tmpfs. With no room at all the backup cannot be written; with
  // room for the backup alone the new settings file cannot be. Either way the user's file
  // stays as it was, no temporary file is left, and the run stops before the menu.
  const std::string alles = instellingen_die_alles_schrijven();
  const std::string eigen = alles.substr(0, alles.rfind("122;"));
  for (int vrije_paginas : {0, 2}) {
    SCOPED_TRACE(vrije_paginas);
    Werkmap w;
    if (!w.mount_tmpfs("", "size=64k")) GTEST_SKIP() << "no tmpfs mount on this machine";
    w.schrijf("Init_Kaartlens.csv", eigen);
    w.schrijf("Init_Kaartlens.csv.bak", "de vorige\n");
    // Filled up in pages (4096 bytes) of its own, of which some are given back.
    int n = 0;
    for (;; ++n) {
      std::ofstream vol(w.pad("vulsel" + std::to_string(n)), std::ios::binary);
      const std::string blok(4096, 'x');
      if (!vol.write(blok.data(), static_cast<std::streamsize>(blok.size())) || !vol.flush()) break;
    }
    std::filesystem::remove(w.pad("vulsel" + std::to_string(n)));
    for (int i = 0; i < vrije_paginas; ++i)
      std::filesystem::remove(w.pad("vulsel" + std::to_string(--n)));

    const E2eResult u = start_programma(w, "b\n\n");
    EXPECT_EQ(u.out, fout_einde(40));
    // The temporary file that could not be written completely (and is gone again).
    EXPECT_EQ(u.err, kFoutTekst + " - Bestand " +
                         (vrije_paginas == 0 ? "Init_Kaartlens.csv.bak" : "Init_Kaartlens.csv") +
                         ".tmp: schijf vol\n");
    EXPECT_EQ(u.status, 255);
    EXPECT_EQ(u.bytes.at("Init_Kaartlens.csv"), eigen);
    EXPECT_EQ(u.bytes.at("Init_Kaartlens.csv.bak"), vrije_paginas == 0 ? "de vorige\n" : eigen);
    for (const auto& [naam, bytes] : u.bytes) EXPECT_FALSE(naam.ends_with(".tmp")) << naam;
  }
}

#else

TEST(WriteFailure, NeedsPosixLinksAndMounts) {
  GTEST_SKIP() << "these tests use symbolic links to /dev/full and tmpfs mounts";
}

#endif

}  // namespace
