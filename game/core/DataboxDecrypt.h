#pragma once
#include <cstdint>
#include <string>

// Developer tool: unscrambles a version-1 save text with a key (the
// scrambling is its own inverse). The game never uses it.
class DataboxDecrypt {
public:
    std::string Input;
    std::int32_t Key = 0;
    std::string Output;

    // Sets Output to Input scrambled under Key; false when the text cannot be encoded.
    bool Decrypt();
};
