#pragma once
// A 16-bit XOR over the UTF-16 code units of a text, kept in UTF-8 form.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Decodes `utf8` into UTF-16 code units, XORs every unit with `key` and encodes
/// the units back as UTF-8. Applying it twice with the same key gives the text back.
/// The result must still be valid UTF-16: a unit that would become a lone surrogate
/// cannot be encoded, and the result is then nullopt, as it is for input that is
/// not valid UTF-8. A key for which `isSafeScrambleKey` holds never fails on valid
/// input: it only flips the low ten bits, so surrogates stay surrogates of the same
/// kind and pairs stay pairs, and no ASCII character stays ASCII.
std::optional<std::string> scrambleUtf8(std::string_view utf8, std::uint16_t key);

/// True when the low 16 bits of `key` lie within 0x0080..0x03FF, the keys that
/// `scrambleUtf8` can apply to any valid text.
bool isSafeScrambleKey(std::uint32_t key);

}  // namespace engine
