// The whole program run in memory, for the ends that no page can provoke.
#include "run/program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ios>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "run/program.h"
#include "support/e2e_harness.h"
#include "support/file_systems.h"
#include "support/work_folder.h"

TEST(Program, AnyOtherExceptionEndsThroughTheErrorReportWithCode99) {
  WorkFolder folder;
  folder.make_current();
  auto prog = std::make_unique<Program>();
  std::ostringstream out;
  std::istringstream in;  // empty, and a failed read throws std::ios_base::failure
  in.exceptions(std::ios::failbit);
  prog->run.con = Console{&out, &in};

  testing::internal::CaptureStderr();
  const int status = kaartlens_main(*prog);
  const std::string err = testing::internal::GetCapturedStderr();

  EXPECT_EQ(status, -1);
  EXPECT_EQ(out.str(), menu_screen() + "\nError(99)\n\nEnter om programma af te sluiten.");
  EXPECT_EQ(err,
            " - Interne fout in het programma.\n"
            " - dit is een fout in het programma zelf, niet in de pagina's of de instellingen\n");
}

// The folders that a first run makes are synced into the working folder before anything goes
// into them: a power cut after the run keeps data and output with their files. A folder that
// is there already costs no sync.
TEST(Program, FoldersMadeAtTheStartAreSyncedIntoTheWorkingFolder) {
  const struct Case {
    std::vector<std::string> there;
    std::vector<std::string> operations;
  } cases[] = {
      {{}, {"make_folder data", "make_folder output", "sync_folder ."}},
      {{"data/"}, {"make_folder output", "sync_folder ."}},
      {{"output/"}, {"make_folder data", "sync_folder ."}},
      {{"data/", "output/"}, {}},
  };
  for (const Case& g : cases) {
    WorkFolder folder;
    for (const std::string& rel : g.there) folder.write(rel);
    folder.make_current();
    FileOperations operations;
    TestFileSystem files(operations);
    make_working_folders(files);
    EXPECT_EQ(operations.done, g.operations) << g.operations.size();
    EXPECT_TRUE(std::filesystem::is_directory("data"));
    EXPECT_TRUE(std::filesystem::is_directory("output"));
  }
}

// The whole program makes its folders through its file system.
TEST(Program, MakesItsFoldersThroughItsFileSystem) {
  WorkFolder folder;
  folder.make_current();
  auto prog = std::make_unique<Program>();
  FileOperations operations;
  prog->files = std::make_unique<TestFileSystem>(operations);
  std::ostringstream out;
  std::istringstream in("e\n");
  prog->run.con = Console{&out, &in};
  EXPECT_EQ(kaartlens_main(*prog), 0);
  const std::vector<std::string> first(
      operations.done.begin(),
      operations.done.begin() + std::min<std::size_t>(3, operations.done.size()));
  EXPECT_EQ(first,
            (std::vector<std::string>{"make_folder data", "make_folder output", "sync_folder ."}));
}
