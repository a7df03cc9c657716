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
#include "support/e2e_helpers.h"
#include "support/platform.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

const std::string kBusy =
    "Kaartlens is al bezig in deze map; wacht tot het andere venster klaar is.\n";
const char* const kLock = "data/kaartlens.lock";

void expect_stopped(const E2eResult& r) {
  EXPECT_EQ(r.out, kBusy + error_tail(42));
  EXPECT_EQ(r.err, " - Kaartlens werkt al in deze map; sluit eerst het andere venster\n");
  EXPECT_EQ(r.status, kErrorStatus);
}

TEST(FolderLock, ProgramStopsWhileTheFolderIsLockedAndRunsOnceItIsFree) {
  // The lock held here, as a running program holds it.
  WorkFolder folder;
  folder.write("p.txt", fixture("toernooi_paren.txt"));
  folder.write("data/");
  const auto before = folder.files();
  {
    FolderLock lock;
    ASSERT_EQ(lock.take(folder.path(kLock).string()), FolderLock::Result::taken);
    for (const char* input : {"b\n\n", "p.txt\n\n"})
      expect_stopped(start_without_files(folder, input));
  }
  EXPECT_EQ(folder.files(), before) << "no settings file, no outputs, no lock file";
  const E2eResult r = start_program(folder, "b\n\n");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.files.count(kLock), 0u);
  EXPECT_FALSE(std::filesystem::exists(folder.path(kLock)));
}

#ifndef _WIN32

// A second program while the first one waits at its menu, its standard input a FIFO that
// this test holds open.
TEST(FolderLock, SecondProgramInTheSameFolderStopsWithTheMessage) {
  WorkFolder folder;
  folder.write("p.txt", fixture("toernooi_paren.txt"));
  const std::filesystem::path fifo = folder.root() / "invoer",
                              out_path = folder.root() / "eerste_uit";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string program = kaartlens_program().string();
  const pid_t first = fork();
  if (first == 0) {
    // The child only runs the program: the FIFO (opened when the test opens its end) as
    // standard input, a file as standard output.
    const int in = open(fifo.c_str(), O_RDONLY);
    const int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in < 0 || out < 0 || chdir(folder.folder().c_str()) != 0) _exit(100);
    dup2(in, 0);
    dup2(out, 1);
    setenv("KAARTLENS_DD", "0", 1);  // as start_program runs the program
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(101);
  }
  ASSERT_GT(first, 0);
  const int keyboard = open(fifo.c_str(), O_WRONLY);
  ASSERT_GE(keyboard, 0);
  // The first program is at its menu once its settings file exists.
  for (int i = 0; i < 1000 && !std::filesystem::exists(folder.path("Init_Kaartlens.csv")); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(std::filesystem::exists(folder.path(kLock)));
  const auto before = folder.files();

  for (const char* input : {"b\n\n", "p.txt\n\n", "e\n"}) {
    const E2eResult second = start_program(folder, input);
    expect_stopped(second);
    EXPECT_EQ(second.bytes, before) << input;
  }

  // The first program goes on as if nothing happened, and takes its lock with it.
  ASSERT_EQ(write(keyboard, "b\n\n", 3), 3);
  close(keyboard);
  int status = 0;
  ASSERT_EQ(waitpid(first, &status, 0), first);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(read_file(out_path), menu_screen() + "\n" +
                                     "Bestand p.txt  Zondag_middag_toernooi A - 07-02-2021, 2 "
                                     "spellen  jan.b-piet (paren)\n" +
                                     batch_summary(1, 2, false, 24) + kClose);
  EXPECT_FALSE(std::filesystem::exists(folder.path(kLock)));
  EXPECT_EQ(start_program(folder, "e\n").status, 0);
}

#endif

}  // namespace
