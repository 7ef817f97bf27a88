#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "engine/core/ref.h"
#include "engine/render/pending_view.h"
#include "engine/render/texture.h"
#include "game/animals/KelAnimalData.h"
#include "game/animals/KelAnimalModel.h"

namespace engine {
class Camera;
}
class KelAgilityPenSlot;
class KelCage;
struct AnimalDataboxData;
struct KelAnimalSo;

// One animal of the game: its id, body, portrait, cage or pen slot, its data
// and the visual dirt and wound levels shown on the body and the cage.
class KelAnimal {
public:
    // The cage id of an animal without a cage.
    static constexpr std::int32_t AnimalNotInCageButInAgilityPenSlotCageId = -100;
    static constexpr std::uint8_t MaxDirtLevel = 5;
    static constexpr std::uint8_t MaxWoundLevel = 6;

    // The portrait texture. It may be waiting to be rendered: the first read then
    // renders it with the portrait camera. A rendered portrait is kept until what
    // it shows (body, coat, dirt, wound, outfit) changes; the next read then
    // renders it again. Rendered ahead (`RenderAhead`), its picture comes a frame
    // or so later; a read before then waits for it rather than show the old one.
    class Portrait {
    public:
        explicit Portrait(KelAnimal* owner) : owner_(owner) {}
        Portrait(const Portrait&) = delete;
        Portrait& operator=(const Portrait&) = delete;

        // The texture, rendered first when it waits for a render; nullptr when empty.
        engine::Texture2D* get() const { return texture().get(); }
        // The texture as a shared handle, rendered first when it waits for a render.
        const std::shared_ptr<engine::Texture2D>& texture() const;
        // Reads as the shared handle, the way a plain texture field reads.
        operator std::shared_ptr<engine::Texture2D>() const { return texture(); }
        // True when there is a texture (after a render it waited for).
        explicit operator bool() const { return get() != nullptr; }
        // The texture's members; it must exist.
        engine::Texture2D* operator->() const { return get(); }
        engine::Texture2D& operator*() const { return *get(); }
        // Holds this texture (nothing waits for a render any more).
        Portrait& operator=(std::shared_ptr<engine::Texture2D> texture);
        // Empties it; nothing waits for a render.
        void reset() { *this = nullptr; }
        // Hands the texture over and empties the portrait, without rendering.
        std::shared_ptr<engine::Texture2D> take();
        // Drops the texture and lets the next read render a fresh one.
        void RenderWhenRead();
        // Starts rendering a stale portrait without waiting for it, unless one is on its way already;
        // true when it started one. The texture held stays until the new picture arrives.
        bool RenderAhead();
        // True while a portrait rendered ahead is on its way.
        bool rendering() const { return pending_.valid(); }
        // Takes the portrait rendered ahead when it has arrived (asks without waiting).
        void TakeArrived();
        // True while a read would render.
        bool waiting() const { return waiting_; }
        // True while a read would render: nothing rendered yet, or the animal's
        // look changed since (while its body is shown; a hidden body keeps the last one);
        // false while a portrait rendered ahead is on its way.
        bool stale() const;
        // True while a texture is held (no render needed).
        bool held() const { return static_cast<bool>(texture_); }

    private:
        // Holds the portrait rendered ahead, waiting for it when `wait`; false when it has not arrived.
        bool Adopt(bool wait) const;
        KelAnimal* owner_;
        mutable std::shared_ptr<engine::Texture2D> texture_;
        // The portrait rendered ahead on its way, and the look it was rendered with.
        mutable engine::PendingView pending_;
        mutable std::uint64_t pendingLook_ = 0;
        mutable bool waiting_ = false;
        // The owner's look when the texture was rendered or set.
        mutable std::uint64_t look_ = 0;
    };

    // Decimal number naming a shelter animal and its save entries; empty for map animals.
    std::string AnimalID;
    engine::Ref<KelAnimalModel> MyModel;
    // The portrait rendered from the body; may be empty.
    Portrait MyTexture{this};
    // Empty while the animal lives in an agility-pen slot or outside the shelter.
    engine::Ref<KelCage> MyCage;
    // Catalogue key of the model.
    std::string ModelName;
    // Coat material index.
    std::int32_t TextureIndex = 0;
    // Shared with the shelter copy of a rescued map animal.
    std::shared_ptr<KelAnimalData> myData;
    // Coat dirt on the body and dirt in the cage, 0 to 5.
    std::uint8_t washDirt = 0;
    std::uint8_t cleanDirt = 0;
    // Wound size on the body, 0 to 6.
    std::uint8_t woundLevel = 0;

    // An empty record with full stats and no body (screens and tests).
    KelAnimal();
    // Takes the cage manager's preferred free cage.
    KelAnimal(std::shared_ptr<KelAnimalData> animalData, std::string ID);
    // Prize animals and saved animals without a known cage: a preferred free cage, the body placed there.
    KelAnimal(std::shared_ptr<KelAnimalData> animalData, KelAnimalModel* model, std::string ID, std::string modelName,
              std::int32_t textureIndex);
    // Saved animals with a cage.
    KelAnimal(std::shared_ptr<KelAnimalData> animalData, KelAnimalModel* model, KelCage* cage, std::string ID,
              std::string modelName, std::int32_t textureIndex);
    // Saved animals living in an agility-pen slot.
    KelAnimal(std::shared_ptr<KelAnimalData> animalData, KelAnimalModel* model, KelAgilityPenSlot* agilityPenSlot,
              std::string ID, std::string modelName, std::int32_t textureIndex);
    // Animals outside the shelter (rescue map, agility tutorial): no id, no cage.
    KelAnimal(std::shared_ptr<KelAnimalData> animalData, KelAnimalModel* model, std::string modelName,
              std::int32_t textureIndex);
    // The shelter copy of a rescued map animal: shares its data and body, no cage yet.
    KelAnimal(std::string ID, const KelAnimal& animal);

    // Handles to it (`engine::Ref<KelAnimal>`) read as empty from here on.
    ~KelAnimal();
    KelAnimal(const KelAnimal&) = delete;
    KelAnimal& operator=(const KelAnimal&) = delete;

    // Liveness flag shared with `engine::Ref<KelAnimal>`: the roster (or an
    // adoption's walk away) owns the animal, screens and routines hold handles.
    const std::shared_ptr<engine::LifeToken>& lifeToken() const { return life_; }

    const std::string& Name() const { return myData->Name(); }
    // Renames, updates the cage or pen label and saves the name.
    void SetName(const std::string& value);
    ::Species Species() const { return myData->Species(); }
    KelAnimalStatus& Status() { return myData->animalStatus; }
    const KelAnimalStatus& Status() const { return myData->animalStatus; }
    bool IsInNormalCage() const { return static_cast<bool>(MyCage); }
    bool IsInAgilityPen() const;
    std::int32_t CageId() const;

    void SetCageForRescuedAnimal(KelCage* cage);
    // Rebuilds the animal's state from its save record; an empty modelOverride keeps the saved model.
    void LoadData(const AnimalDataboxData& animalDataboxData, const std::string& modelOverride = {});

    void SetDirtLevel(std::uint8_t cleanLevel, std::uint8_t washLevel);
    // Levels from a save record, clamped to 0..5.
    void SetDirtLevel(const AnimalDataboxData& record);
    void SetWoundLevel(std::uint8_t level, int woundLocation, float woundAngle, bool hasBandage);
    // Values from a save record, the level clamped to 0..6.
    void SetWoundLevel(const AnimalDataboxData& record);
    // Closes every open need at once (hire help).
    void DisableAllMinigames();

    // Decay ticks; the stat's group is saved whatever happened.
    void DecreaseAnimalHealth(int numberOfDecreaseTicks);
    void DecreaseAnimalFood(int numberOfDecreaseTicks);
    void DecreaseAnimalHygiene(int numberOfDecreaseTicks);
    void DecreaseAnimalFun(int numberOfDecreaseTicks);
    // Raise a stat, tell the screens and save the stat's group.
    void IncreaseAnimalHealth(std::uint8_t increaseValue);
    void IncreaseAnimalFood(std::uint8_t increaseValue);
    void IncreaseAnimalHygiene(std::uint8_t increaseValue);
    void IncreaseAnimalFun(std::uint8_t increaseValue);
    void SaveAnimalHealth();
    // Saves the cage id.
    void UpdateOwnedStats();

    // The model's catalogue entry disables this care action.
    bool IsMinigameForceDisabled(MinigameType minigame) const;
    bool IsMinigameActive(StatType stat, MinigameType minigame) const;
    void DeactivateMinigame(StatType stat, MinigameType minigame);

    // One growth step of the visual levels toward what the open needs call for.
    void CheckForWashDirt();
    void CheckForCleanDirt();
    void CheckForWoundLevel();
    void RestoreWoundsAndBandages();
    void FreezeStats(bool value);

    // (washDirt, cleanDirt).
    std::pair<std::uint8_t, std::uint8_t> GetDirtLevels() const { return {washDirt, cleanDirt}; }
    // (woundLevel, the body's wound slot or -1, its angle, whether it is bandaged).
    std::tuple<std::uint8_t, int, float, bool> GetWoundStats() const;

    // Moves the animal from its cage into a pen slot and saves cage id -100.
    void SetInAgilityPenSlot(KelAgilityPenSlot* agilityPenSlot);
    // Renders the portrait through `camera` from the body's "CameraAnchorPoint".
    void CreateATextureBasedOnModel(engine::Camera* camera);
    // The same portrait without waiting for it (none without a camera or body).
    engine::PendingView RenderPortraitLater(engine::Camera* camera);
    // Drops the portrait and has it rendered with the portrait camera when a screen reads it.
    void RenderPortraitWhenShown() { MyTexture.RenderWhenRead(); }
    // What the portrait shows, as a key: body, coat, dirt, wound and outfit.
    std::uint64_t PortraitLook() const;
    void DestroyTexture();

private:
    std::shared_ptr<engine::LifeToken> life_ = std::make_shared<engine::LifeToken>();
    const KelAnimalSo* CatalogueEntry() const;
    KelAgilityPenSlot* PenSlot() const;
    void PlaceBodyAtCage();
    void SetUpBodyComponents(KelAgilityPenSlot* agilityPenSlot);
    void AfterIncrease();
    // Poses `camera` at the body's "CameraAnchorPoint" with the wound hidden, runs `render`, and puts both back.
    template <class Render>
    void InPortraitPose(engine::Camera& camera, Render render);
};
