#pragma once

#include <cstddef>
#include <string>

// The SHA-256 digest of `size` bytes at `data`, as 64 lower-case hex digits.
std::string Sha256Hex(const void* data, std::size_t size);
