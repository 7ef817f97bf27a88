#pragma once
#include <memory>
#include <string>

#include "engine/render/material.h"
#include "game/shelter/DecorationCategory.h"
#include "game/shelter/KelBuildMenuItem.h"

// A paint decoration: repaints the shared material of its category. At most one
// per category is owned.
class KelDecorationItem : public KelBuildMenuItem {
public:
    DecorationCategory _decorationCategory = DecorationCategory::PaintBuildings;
    engine::MaterialPtr _newMaterial;
    std::string _mainDescription;
    std::string _myTexture;
    int _cost = 0;
    int _bonus = 0;
    // The shelter's starting paint of its category.
    bool _default = false;

    bool Default() const { return _default; }
    std::string MainDescription() const override;
    std::string MyTexture() const override { return _myTexture; }
    int Cost() const override { return _cost; }
    int Bonus() const override { return _bonus; }
    // Fully owned registers {Decoration, category name, StatType, Bonus} in place
    // of the category's earlier modifier; 0 removes nothing.
    void SetOwnedAmount(int amount) override;
    std::string ToString() const;
};
