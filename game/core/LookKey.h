#pragma once
// What a kept picture shows (a portrait, an empty cage's preview), as a number: the
// values that decide the picture folded into a 64-bit FNV-1a hash. A picture is kept
// while the key of what it would show now equals the key it was rendered with;
// computing a key builds no text and takes no memory, so it can be read every frame.
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

class LookKey {
public:
    // Folds in a plain value (a number, a flag, a pointer, a vector of floats) by its bytes.
    template <typename T>
        requires std::is_trivially_copyable_v<T>
    LookKey& Add(const T& value) {
        return AddBytes(&value, sizeof value);
    }
    // Folds in a text and where it ends, so that two texts never run into each other.
    LookKey& Add(const std::string& text) {
        AddBytes(text.data(), text.size());
        return Add(text.size());
    }
    // The key of everything folded in so far.
    std::uint64_t Value() const { return hash_; }

private:
    LookKey& AddBytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ bytes[i]) * 1099511628211ull;
        return *this;
    }

    std::uint64_t hash_ = 14695981039346656037ull;
};
