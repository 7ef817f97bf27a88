/*
 * Scrambles Input with Key's low 16 bits; Output stays unchanged on failure.
 */
#include "game/core/DataboxDecrypt.h"

#include "engine/core/text_scramble.h"

bool DataboxDecrypt::Decrypt() {
    auto result = engine::scrambleUtf8(Input, static_cast<std::uint16_t>(Key & 0xFFFF));
    if (!result) return false;
    Output = *result;
    return true;
}
