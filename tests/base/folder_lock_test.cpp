#include "base/folder_lock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "support/werkmap.h"

// A lock is held per Mapslot, so two of them in one process meet as two programs would.
TEST(Mapslot, OneHolderAtATimeAndTheFileGoesWithIt) {
  Werkmap map;
  const std::string pad = map.pad("slot").string();
  std::optional<Mapslot> eerste(std::in_place);
  ASSERT_EQ(eerste->neem(pad), Mapslot::Uitkomst::genomen);
  EXPECT_TRUE(std::filesystem::exists(pad));
  {
    Mapslot tweede;
    EXPECT_EQ(tweede.neem(pad), Mapslot::Uitkomst::bezet);
  }
  EXPECT_TRUE(std::filesystem::exists(pad)) << "a program that found the lock taken leaves it";
  eerste.reset();
  EXPECT_FALSE(std::filesystem::exists(pad));
  Mapslot derde;
  EXPECT_EQ(derde.neem(pad), Mapslot::Uitkomst::genomen);
}

TEST(Mapslot, AFileLeftByAKilledHolderIsTakenOver) {
  Werkmap map;
  map.schrijf("slot", "");
  Mapslot slot;
  EXPECT_EQ(slot.neem(map.pad("slot").string()), Mapslot::Uitkomst::genomen);
}

TEST(Mapslot, NoLockWhereNoFileCanBeMade) {
  Werkmap map;
  Mapslot slot;
  EXPECT_EQ(slot.neem(map.pad("ontbreekt/slot").string()), Mapslot::Uitkomst::niet_mogelijk);
}
