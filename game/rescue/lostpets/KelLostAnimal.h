#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/date_time.h"
#include "engine/render/texture.h"
#include "game/core/Species.h"

class KelCatchAnimalSceneSo;
struct KelLostAnimalDataboxData;

// One lost-pet poster: the pet, the reward for catching it, the catch scene, when
// the poster expires, and its photo (kept as a PNG file named by the poster's id).
class KelLostAnimal {
public:
    // How the player opens the poster: for nothing, after a rewarded video, or for 50 gold coins.
    enum class PosterTypes : std::int32_t { Free = 0, Ad = 1, Premium = 2 };
    using Picture = std::shared_ptr<engine::Texture2D>;

    // Unique poster number; also the poster's save entry name and photo file name.
    int ID = 0;
    // The type the poster was made with; never changes.
    PosterTypes InitialPosterType = PosterTypes::Free;
    // The current type.
    PosterTypes PosterType = PosterTypes::Free;
    Species AnimalSpecies = Species::Dog;
    std::string AnimalName;
    // Catalogue key of the pet's model and its coat number.
    std::string AnimalModel;
    int AnimalMaterialIndex = 0;
    // Gold coins and money paid on a catch.
    int RewardCoins = 0;
    int RewardMoney = 0;
    // The poster is removed once the current time is later than this.
    engine::DateTime ExpiredDateTime;
    // The catch scene (none only while no scene is configured).
    std::shared_ptr<const KelCatchAnimalSceneSo> CatchAnimalScene;

    KelLostAnimal() = default;
    // A new poster: both types are `type`.
    KelLostAnimal(int id, PosterTypes type, Species species, std::string name, std::string model, int materialIndex,
                  int rewardCoins, int rewardMoney, engine::DateTime expires,
                  std::shared_ptr<const KelCatchAnimalSceneSo> scene);
    // A poster from its saved record; false (and `out` untouched) when the record's id is not a number.
    static bool FromRecord(const KelLostAnimalDataboxData& record, KelLostAnimal& out);
    // Every value of the record but the id; the scene is looked up among the configured ones.
    void LoadData(const KelLostAnimalDataboxData& record);

    // Changes the current type alone.
    void SetPosterType(PosterTypes type) { PosterType = type; }
    // The scene's id ("" without one).
    std::string CatchAnimalSceneId() const;
    // "Free", "Ad" or "Premium" (the number for any other value).
    static std::string PosterTypeName(PosterTypes type);

    // ---- photo ----
    // The photos' folder: "LostAnimals" in the persistent data folder.
    static std::string LostAnimalsDirectory();
    // The photo file of the poster with that id: "<folder>/<id>.png".
    static std::string GetLostAnimalSpriteFilePath(const std::string& id);
    // Renders the pet by one of the poster cameras (none without a camera or a known model).
    Picture CreateTexture() const;
    // Renders the photo, holds it and writes it to the poster's file.
    Picture CreateAndSaveTexture();
    // Writes the picture as the poster's PNG file (the folder made when missing); false on failure.
    bool SaveTexture(const Picture& picture) const;
    // The held photo; else the file's; else a new rendering, not written back. None when all fail.
    Picture GetTexture();
    // Hands the held photo to `destroy` (may be none), lets it go and deletes the file.
    void DeleteTexture(const std::function<void(Picture)>& destroy);
    // The photo held now (none before the first GetTexture or CreateAndSaveTexture).
    const Picture& HeldTexture() const { return *photo_; }

private:
    // Shared by the copies of one poster (the newsletter's elements, the poster view), so the
    // photo is loaded once and let go once.
    std::shared_ptr<Picture> photo_ = std::make_shared<Picture>();
};
