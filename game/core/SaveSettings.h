#pragma once
#include <cstdint>

#include "engine/core/data_store.h"

// How the save file is serialized for one save version.
struct SaveSettings {
    int Serializer = 0;          // 0: the store's JSON serializer
    bool CompressJson = false;   // minified instead of indented JSON
    bool Encryption = false;     // XOR-scrambled text
    std::int32_t EncryptionKey = 0;
    int SerializerFormat = 0;    // unused with JSON

    engine::StoreSettings ToStoreSettings() const {
        engine::StoreSettings s;
        s.serializer = Serializer;
        s.compressJson = CompressJson;
        s.encryption = Encryption;
        s.encryptionKey = EncryptionKey;
        s.serializerFormat = SerializerFormat;
        s.checksum = true;  // a damaged save is refused instead of read half
        return s;
    }
};
