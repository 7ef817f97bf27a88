#pragma once
// Small glTF 2.0 binary files for tests: a writer and one triangle with UVs and a skin.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

namespace enginetest {

// Writes a glTF 2.0 binary file: one mesh of one triangle primitive with the
// given JSON attributes over the binary chunk `bin`.
inline void writeGlb(const std::filesystem::path& file, const std::string& json, const std::vector<std::uint8_t>& bin) {
    std::string j = json;
    while (j.size() % 4) j += ' ';
    std::vector<std::uint8_t> b = bin;
    while (b.size() % 4) b.push_back(0);
    std::ofstream out(file, std::ios::binary);
    const auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    u32(0x46546C67u);  // "glTF"
    u32(2);
    u32(static_cast<std::uint32_t>(12 + 8 + j.size() + 8 + b.size()));
    u32(static_cast<std::uint32_t>(j.size()));
    u32(0x4E4F534Au);  // "JSON"
    out.write(j.data(), static_cast<std::streamsize>(j.size()));
    u32(static_cast<std::uint32_t>(b.size()));
    u32(0x004E4942u);  // "BIN\0"
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

template <class T>
void append(std::vector<std::uint8_t>& bin, std::initializer_list<T> values) {
    for (T v : values) {
        std::uint8_t bytes[sizeof(T)];
        std::memcpy(bytes, &v, sizeof(T));
        bin.insert(bin.end(), bytes, bytes + sizeof(T));
    }
}

// A triangle with UVs and a skin (positions 36 bytes, UVs 24, joints 24, weights 48, indices 6).
inline std::vector<std::uint8_t> triangleData() {
    std::vector<std::uint8_t> bin;
    append<float>(bin, {0, 0, 0, 1, 0, 0, 0, 2, 0});
    append<float>(bin, {0, 1, 1, 1, 0, 0});
    append<std::uint16_t>(bin, {0, 1, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0});
    append<float>(bin, {0.75f, 0.25f, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0});
    append<std::uint16_t>(bin, {0, 1, 2});
    return bin;
}

inline const char* kTriangleJson = R"({"asset":{"version":"2.0"},"buffers":[{"byteLength":140}],
 "bufferViews":[{"buffer":0,"byteOffset":0,"byteLength":36},{"buffer":0,"byteOffset":36,"byteLength":24},
  {"buffer":0,"byteOffset":60,"byteLength":24},{"buffer":0,"byteOffset":84,"byteLength":48},
  {"buffer":0,"byteOffset":132,"byteLength":6}],
 "accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3","min":[0,0,0],"max":[1,2,0]},
  {"bufferView":1,"componentType":5126,"count":3,"type":"VEC2"},
  {"bufferView":2,"componentType":5123,"count":3,"type":"VEC4"},
  {"bufferView":3,"componentType":5126,"count":3,"type":"VEC4"},
  {"bufferView":4,"componentType":5123,"count":3,"type":"SCALAR"}],
 "meshes":[{"name":"Tri","primitives":[{"attributes":{"POSITION":0,"TEXCOORD_0":1,"JOINTS_0":2,"WEIGHTS_0":3},"indices":4}]}]})";

}  // namespace enginetest
