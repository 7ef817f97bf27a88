/*
 * Holds the data that every kind of care tool shares, as public fields with read accessors beside
 * them. The catalogue writes the fields directly while it reads an entry, and other code can read
 * them through the accessors. The ability flags are independent of each other, so one tool can
 * have several. Only the preview picture is private, held by shared ownership.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "game/core/Currency.h"

// A care tool (broom, hose or ball toy): its id, price, unlock state and preview picture.
class KelTool {
public:
    using Template = std::function<engine::GameObject*(engine::GameObject* parent)>;

    // The catalogue starts each entry from a default tool and fills it afterwards, so this
    // constructor has to stay.
    KelTool() = default;
    KelTool(std::string id, std::string name, bool unlocked, std::int32_t cost = 0,
            Currency currency = Currency::GoldCoins);
    virtual ~KelTool() = default;

    std::string _id;
    std::string _name;
    // Empty until assigned; calling an empty std::function throws std::bad_function_call, so test
    // it first.
    Template _toolPrefab;
    engine::Vector3 _cameraPositionOffset{0, 0, 0};
    // Read through CameraRotationOffset, although the field is named after the object.
    engine::Vector3 _objectRotation{0, 0, 0};
    std::int32_t _cost = 0;
    ::Currency _currency = ::Currency::GoldCoins;
    bool _unlocked = false;
    std::uint32_t _rating = 0;
    bool _isAntiFlea = false;
    bool _isFragrant = false;
    bool _isOrganic = false;
    bool _isAntiAllergic = false;
    bool _isWater = false;
    bool _isMagic = false;

    const std::string& ID() const { return _id; }
    const std::string& Name() const { return _name; }
    const Template& ToolPrefab() const { return _toolPrefab; }
    engine::Vector3 CameraPositionOffset() const { return _cameraPositionOffset; }
    engine::Vector3 CameraRotationOffset() const { return _objectRotation; }
    std::int32_t Cost() const { return _cost; }
    ::Currency Currency() const { return _currency; }
    bool Unlocked() const { return _unlocked; }
    std::uint32_t Rating() const { return _rating; }
    bool IsAntiFlea() const { return _isAntiFlea; }
    bool IsFragrant() const { return _isFragrant; }
    bool IsOrganic() const { return _isOrganic; }
    bool IsAntiAllergic() const { return _isAntiAllergic; }
    bool IsWater() const { return _isWater; }
    bool IsMagic() const { return _isMagic; }

    void Unlock() { _unlocked = true; }
    void Lock() { _unlocked = false; }

    // The preview picture while one exists.
    const std::shared_ptr<engine::Texture2D>& MyTexture() const { return myTexture; }
    void SetTexture(std::shared_ptr<engine::Texture2D> texture) { myTexture = std::move(texture); }
    // Drops this tool's share only; the texture lives on while another shared_ptr holds it.
    void DestroyTexture() { myTexture.reset(); }

private:
    std::shared_ptr<engine::Texture2D> myTexture;
};
