#pragma once
#include <string>
#include <vector>

// One named sprite of the catalogue.
struct SpriteElement {
    std::string key;
    std::string sprite;  // sprite name
};

// Catalogue of named sprites (tool icons and ratings, species icons).
class KelSpriteProvider {
public:
    std::vector<SpriteElement> _spriteDatabase;

    // The sprite of the first record with exactly this key; logs an error and
    // returns "" (no sprite) when none has it.
    std::string GetSprite(const std::string& key) const;
};
