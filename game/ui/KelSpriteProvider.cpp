/*
 * Finds sprite names by a linear scan, so a lookup takes longer as the catalogue grows.
 */
#include "game/ui/KelSpriteProvider.h"

#include "engine/core/log.h"

std::string KelSpriteProvider::GetSprite(const std::string& key) const {
    for (const SpriteElement& element : _spriteDatabase)
        if (element.key == key) return element.sprite;
    engine::Log::error("The sprite with key " + key + " does not exist");
    return {};
}
