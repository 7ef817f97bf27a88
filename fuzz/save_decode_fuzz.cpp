// The save decoder on any bytes: a plain and a scrambled file text. Whatever
// decodes must encode and decode back to the same content.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/data_store.h"
#include "engine/core/log.h"

namespace {

engine::StoreSettings settingsOf(bool scrambled) {
    engine::StoreSettings s;
    s.compressJson = scrambled;
    s.encryption = scrambled;
    s.encryptionKey = 679;  // a safe key, like the game's
    return s;
}

void check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "save_decode_fuzz: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setEchoEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (bool scrambled : {false, true}) {
        engine::DataStore store;
        store.setSettings(settingsOf(scrambled));
        if (!store.decode(text)) continue;
        const auto encoded = store.encode();
        check(encoded.has_value(), "decoded content cannot be encoded");
        engine::DataStore again;
        again.setSettings(settingsOf(scrambled));
        std::string error;
        check(again.decode(*encoded, &error), "an encoded text does not decode");
        check(again.toJson(true) == store.toJson(true), "the content changed through encode and decode");
        check(again.toJson(false) == store.toJson(false), "the indented form differs");
    }
    return 0;
}
