// Files for tests: whole files read and written in one call, and the pages kept in the
// source tree (the fixtures and the example pages).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The whole file, its bytes. Throws std::runtime_error when it cannot be read.
std::string read_file(const std::filesystem::path& path);

// The text that the program wrote to a text file, given its bytes on disk (from_disk in
// support/platform.h: on Windows CR LF becomes LF and a bare LF shows as a visible mark).
std::string read_text(const std::filesystem::path& path);

// Writes `bytes` to `path` unchanged, its folders made as needed. Throws std::runtime_error
// when the file cannot be written.
void write_file(const std::filesystem::path& path, std::string_view bytes);

// KAARTLENS_SOURCE_DIR + "/" + rel.
std::string source_path(const std::string& rel);

// A page from tests/e2e/fixtures.
std::string fixture(const std::string& name);

// A page from the example folder.
std::string example(const std::string& name);
