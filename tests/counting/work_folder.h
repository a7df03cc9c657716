// A fresh temporary folder made the current folder for one test, and restored after it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class WorkFolder {
 public:
  WorkFolder() : vorige_(std::filesystem::current_path()) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    map_ = std::filesystem::temp_directory_path() /
           (std::string("kaartlens_") + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(map_);
    std::filesystem::create_directories(map_);
    std::filesystem::current_path(map_);
  }
  ~WorkFolder() {
    std::filesystem::current_path(vorige_);
    std::filesystem::remove_all(map_);
  }
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;

 private:
  std::filesystem::path vorige_;
  std::filesystem::path map_;
};

inline std::string lees_bytes(const std::string& pad) {
  std::ifstream f(pad, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// A text file as the program reads it back on this platform (text mode).
inline std::string lees_tekst(const std::string& pad) {
  std::ifstream f(pad);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

inline void schrijf_bytes(const std::string& pad, const std::string& inhoud) {
  std::ofstream(pad, std::ios::binary) << inhoud;
}
