// Files written whole: made new, never through a link, with the platform's line ends in text
// mode and every failure told.
#include "base/file_stream.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "base/platform.h"
#include "support/file_systems.h"
#include "support/files.h"
#include "support/platform.h"
#include "support/work_folder.h"

namespace {

namespace fs = std::filesystem;

// Writes `text` through a FileStream with a buffer of `buffer` bytes, in pieces of `piece`.
bool write_in_pieces(const std::string& path, const std::string& text, bool text_mode,
                     std::size_t buffer, std::size_t piece) {
  FileStream f;
  if (!f.open(path, text_mode, buffer)) return false;
  for (std::size_t i = 0; i < text.size(); i += piece)
    f.write(text.data() + i, static_cast<std::streamsize>(std::min(piece, text.size() - i)));
  return f.close();
}

TEST(FileStream, WritesTheBytesWhateverTheBufferAndThePieces) {
  WorkFolder folder;
  folder.make_current();
  std::string text;
  for (int i = 0; i < 5000; ++i) text += "regel " + std::to_string(i) + "\n";
  for (const std::size_t buffer :
       {std::size_t{1}, std::size_t{7}, std::size_t{8192}, text.size(), text.size() + 1})
    for (const std::size_t piece : {std::size_t{1}, std::size_t{100}, text.size()}) {
      ASSERT_TRUE(write_in_pieces("t.txt", text, true, buffer, piece)) << buffer << " " << piece;
      EXPECT_EQ(read_file("t.txt"), on_disk(text)) << buffer << " " << piece;
      ASSERT_TRUE(write_in_pieces("b.bin", text, false, buffer, piece));
      EXPECT_EQ(read_file("b.bin"), text) << "binary: no CR added";
    }
}

#ifndef _WIN32
// What stands at the path is removed, never written through: a link to a file (which keeps
// its bytes), a link to nothing (which is not made), a hard link (whose other name keeps the
// old bytes) and the file itself; a folder stays and the open fails.
TEST(FileStream, NothingStandingAtThePathIsWrittenThrough) {
  WorkFolder folder;
  folder.make_current();
  const fs::path outside = folder.root() / "buiten.txt";
  const struct Case {
    const char* what;
    void (*make)(const fs::path& outside);
  } cases[] = {
      {"a link to a file",
       [](const fs::path& o) {
         write_file(o, "van een ander");
         fs::create_symlink(o, "x");
       }},
      {"a link to nothing", [](const fs::path& o) { fs::create_symlink(o, "x"); }},
      {"a hard link",
       [](const fs::path& o) {
         write_file(o, "van een ander");
         fs::create_hard_link(o, "x");
       }},
      {"an old file", [](const fs::path&) { write_file("x", "oud en langer dan het nieuwe"); }},
  };
  for (const Case& g : cases) {
    SCOPED_TRACE(g.what);
    std::error_code ec;
    fs::remove(outside, ec);
    fs::remove("x", ec);
    g.make(outside);
    const bool outside_there = fs::exists(outside);
    EXPECT_TRUE(write_in_pieces("x", "nieuw", false, 8192, 100));
    EXPECT_EQ(fs::symlink_status("x").type(), fs::file_type::regular);
    EXPECT_EQ(read_file("x"), "nieuw");
    EXPECT_EQ(fs::exists(outside), outside_there);
    if (outside_there) {
      EXPECT_EQ(read_file(outside), "van een ander");
    }
  }
  fs::create_directory("map");
  FileStream f;
  EXPECT_FALSE(f.open("map", false));
  EXPECT_EQ(errno, EISDIR);
  EXPECT_TRUE(fs::is_directory("map"));
}

// The seam's write goes the same way: the commit never writes a partnership file's temporary
// through a link.
TEST(FileStream, TheFileSystemsWriteReplacesALink) {
  WorkFolder folder;
  folder.make_current();
  const fs::path outside = folder.root() / "buiten.dat";
  write_file(outside, "van een ander");
  fs::create_symlink(outside, "a_b_p.dat.tmp");
  FileOperations operations;
  TestFileSystem files(operations);
  EXPECT_TRUE(files.write("a_b_p.dat.tmp", "nieuw", false));
  EXPECT_EQ(read_file("a_b_p.dat.tmp"), "nieuw");
  EXPECT_FALSE(fs::is_symlink("a_b_p.dat.tmp"));
  EXPECT_EQ(read_file(outside), "van een ander");
}

// A write that does not fit is told at the close, with its reason.
TEST(FileStream, AFullDiskFailsTheClose) {
  WorkFolder folder;
  if (!folder.mount_tmpfs("vol", "size=16k")) GTEST_SKIP() << "no tmpfs mount on this machine";
  folder.make_current();
  const std::string big(64 * 1024, 'x');
  FileStream f;
  ASSERT_TRUE(f.open("vol/x", false));
  f.write(big.data(), static_cast<std::streamsize>(big.size()));
  EXPECT_FALSE(f.close());
  EXPECT_EQ(errno, ENOSPC);
}
#endif

}  // namespace
