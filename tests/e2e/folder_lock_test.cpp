// One program per working folder: a program started while another runs in the same folder
// stops at once, before the menu, with a message, and changes nothing; the lock goes with
// the program that held it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "base/folder_lock.h"
#include "support/e2e_harness.h"
#include "support/e2e_hulp.h"
#include "support/platform.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

const std::string kBezig =
    "Kaartlens is al bezig in deze map; wacht tot het andere venster klaar is.\n";
const char* const kSlot = "data/kaartlens.lock";

void verwacht_gestopt(const E2eResult& r) {
  EXPECT_EQ(r.out, kBezig + fout_einde(42));
  EXPECT_EQ(r.err, " - Kaartlens werkt al in deze map; sluit eerst het andere venster\n");
  EXPECT_EQ(r.status, kFoutStatus);
}

TEST(FolderLock, ProgramStopsWhileTheFolderIsLockedAndRunsOnceItIsFree) {
  // The lock held here, as a running program holds it.
  Werkmap map;
  map.schrijf("p.txt", fixture("toernooi_paren.txt"));
  map.schrijf("data/");
  const auto voor = map.bestanden();
  {
    Mapslot slot;
    ASSERT_EQ(slot.neem(map.pad(kSlot).string()), Mapslot::Uitkomst::genomen);
    for (const char* invoer : {"b\n\n", "p.txt\n\n"})
      verwacht_gestopt(start_zonder_bestanden(map, invoer));
  }
  EXPECT_EQ(map.bestanden(), voor) << "no settings file, no outputs, no lock file";
  const E2eResult r = start_programma(map, "b\n\n");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.files.count(kSlot), 0u);
  EXPECT_FALSE(std::filesystem::exists(map.pad(kSlot)));
}

#ifndef _WIN32

// A second program while the first one waits at its menu, its standard input a FIFO that
// this test holds open.
TEST(FolderLock, SecondProgramInTheSameFolderStopsWithTheMessage) {
  Werkmap map;
  map.schrijf("p.txt", fixture("toernooi_paren.txt"));
  const std::filesystem::path fifo = map.root() / "invoer", uit = map.root() / "eerste_uit";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string programma = kaartlens_programma().string();
  const pid_t eerste = fork();
  if (eerste == 0) {
    // The child only runs the program: the FIFO (opened when the test opens its end) as
    // standard input, a file as standard output.
    const int in = open(fifo.c_str(), O_RDONLY);
    const int out = open(uit.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in < 0 || out < 0 || chdir(map.map().c_str()) != 0) _exit(100);
    dup2(in, 0);
    dup2(out, 1);
    execl(programma.c_str(), programma.c_str(), static_cast<char*>(nullptr));
    _exit(101);
  }
  ASSERT_GT(eerste, 0);
  const int toetsenbord = open(fifo.c_str(), O_WRONLY);
  ASSERT_GE(toetsenbord, 0);
  // The first program is at its menu once its settings file exists.
  for (int i = 0; i < 1000 && !std::filesystem::exists(map.pad("Init_Kaartlens.csv")); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(std::filesystem::exists(map.pad(kSlot)));
  const auto voor = map.bestanden();

  for (const char* invoer : {"b\n\n", "p.txt\n\n", "e\n"}) {
    const E2eResult tweede = start_programma(map, invoer);
    verwacht_gestopt(tweede);
    EXPECT_EQ(tweede.bytes, voor) << invoer;
  }

  // The first program goes on as if nothing happened, and takes its lock with it.
  ASSERT_EQ(write(toetsenbord, "b\n\n", 3), 3);
  close(toetsenbord);
  int status = 0;
  ASSERT_EQ(waitpid(eerste, &status, 0), eerste);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(lees_bestand(uit), menu_scherm() + "\n" +
                                   "Bestand p.txt  Zondag_middag_toernooi A - 07-02-2021, 2 "
                                   "spellen  jan.b-piet (paren)\n" +
                                   batch_samenvatting(1, 2) + kAfsluiten);
  EXPECT_FALSE(std::filesystem::exists(map.pad(kSlot)));
  EXPECT_EQ(start_programma(map, "e\n").status, 0);
}

#endif

}  // namespace
