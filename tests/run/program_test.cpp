// The whole program run in memory, for the ends that no page can provoke.
#include "run/program.h"

#include <gtest/gtest.h>

#include <ios>
#include <memory>
#include <sstream>
#include <string>

#include "run/program.h"
#include "support/e2e_harness.h"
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
