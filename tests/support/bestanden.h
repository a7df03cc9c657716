// Files for tests: whole files read and written in one call, and the pages kept in the
// source tree (the fixtures and the example pages).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The whole file, its bytes. Throws std::runtime_error when it cannot be read.
std::string lees_bestand(const std::filesystem::path& pad);

// The text that the program wrote to a text file, given its bytes on disk (van_schijf in
// support/platform.h: on Windows CR LF becomes LF and a bare LF shows as a visible mark).
std::string lees_tekst(const std::filesystem::path& pad);

// Writes `bytes` to `pad` unchanged, its folders made as needed. Throws std::runtime_error
// when the file cannot be written.
void schrijf_bestand(const std::filesystem::path& pad, std::string_view bytes);

// KAARTLENS_SOURCE_DIR + "/" + rel.
std::string bron_pad(const std::string& rel);

// A page from tests/e2e/fixtures.
std::string fixture(const std::string& naam);

// A page from the example folder.
std::string voorbeeld(const std::string& naam);
