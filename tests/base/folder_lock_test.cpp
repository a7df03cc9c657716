/*
 * Checks a lock that shows as a file at a given path: who obtains it, and when the file appears
 * and goes.
 */
#include "base/folder_lock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "support/work_folder.h"

// A lock is held per FolderLock, so two of them in one process meet as two programs would.
TEST(FolderLock, OneHolderAtATimeAndTheFileGoesWithIt) {
  WorkFolder folder;
  const std::string path = folder.path("slot").string();
  // Optional, so that the test can end this holder at a chosen moment with reset.
  std::optional<FolderLock> first(std::in_place);
  ASSERT_EQ(first->take(path), FolderLock::Result::taken);
  EXPECT_TRUE(std::filesystem::exists(path));
  {
    // Its scope ends before the next check, so its destructor has run and must have left the file
    // alone.
    FolderLock second;
    EXPECT_EQ(second.take(path), FolderLock::Result::held_elsewhere);
  }
  EXPECT_TRUE(std::filesystem::exists(path)) << "a program that found the lock taken leaves it";
  first.reset();
  EXPECT_FALSE(std::filesystem::exists(path));
  FolderLock third;
  EXPECT_EQ(third.take(path), FolderLock::Result::taken);
}

// The file's existence alone does not mean the lock is held.
TEST(FolderLock, AFileLeftByAKilledHolderIsTakenOver) {
  WorkFolder folder;
  folder.write("slot", "");
  FolderLock lock;
  EXPECT_EQ(lock.take(folder.path("slot").string()), FolderLock::Result::taken);
}

TEST(FolderLock, NoLockWhereNoFileCanBeMade) {
  WorkFolder folder;
  FolderLock lock;
  // Must differ from held_elsewhere, since nobody holds this lock.
  EXPECT_EQ(lock.take(folder.path("ontbreekt/slot").string()), FolderLock::Result::not_possible);
}
