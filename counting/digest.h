// 64-bit FNV-1a digests of texts, as the stored files of the counting write them: the ledger's
// page and board digests and record checksums, and the double-dummy cache's line checksums.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::uint64_t kDigestBegin = 0xcbf29ce484222325ull;

// Adds `text` to `digest`.
void add_to_digest(std::uint64_t& digest, std::string_view text);

// The digest of `text` alone.
std::uint64_t digest_of(std::string_view text);

// The digest as 16 lower-case hexadecimal digits.
std::string digest_text(std::uint64_t digest);
