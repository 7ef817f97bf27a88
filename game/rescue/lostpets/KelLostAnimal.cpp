/*
 * Builds a lost-pet poster from fresh values or from a saved record, and makes, stores and drops
 * its photo. GetTexture looks in three places in turn: the slot in memory, the PNG file, then a
 * new rendering by a poster camera. Copies of a poster share one slot, so a photo loaded or
 * dropped through one copy is loaded or dropped for the others too. The file name comes from ID,
 * so ID must be final before a photo is saved or read.
 */
#include "game/rescue/lostpets/KelLostAnimal.h"

#include <charconv>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/random.h"
#include "engine/render/png_codec.h"
#include "game/animals/KelAnimalFactory.h"
#include "game/core/KelGameManager.h"
#include "game/core/KelLogger.h"
#include "game/rescue/catch/KelCatchAnimalSceneSo.h"
#include "game/rescue/lostpets/CatchPosterCamera.h"
#include "game/rescue/lostpets/KelLostAnimalDataboxData.h"
#include "game/rescue/lostpets/KelLostAnimalsController.h"

// photo_ is not in the list, so its default initializer gives a newly built poster its own empty
// slot; only copying a poster shares a slot.
KelLostAnimal::KelLostAnimal(int id, PosterTypes type, Species species, std::string name, std::string model,
                             int materialIndex, int rewardCoins, int rewardMoney, engine::DateTime expires,
                             std::shared_ptr<const KelCatchAnimalSceneSo> scene)
    : ID(id),
      InitialPosterType(type),
      PosterType(type),
      AnimalSpecies(species),
      AnimalName(std::move(name)),
      AnimalModel(std::move(model)),
      AnimalMaterialIndex(materialIndex),
      RewardCoins(rewardCoins),
      RewardMoney(rewardMoney),
      ExpiredDateTime(expires),
      CatchAnimalScene(std::move(scene)) {}

bool KelLostAnimal::FromRecord(const KelLostAnimalDataboxData& record, KelLostAnimal& out) {
    int id = 0;
    const char* begin = record.Id.data();
    const char* end = begin + record.Id.size();
    const auto [at, ec] = std::from_chars(begin, end, id);
    // from_chars stops at the first character it cannot use, so at != end turns away an id such as
    // "12a", which would otherwise load as poster 12.
    if (record.Id.empty() || ec != std::errc() || at != end) return false;
    out = KelLostAnimal();
    out.ID = id;
    out.LoadData(record);
    return true;
}

// Leaves ID and the photo slot alone, so a poster already in the list can be refreshed in place
// without losing its held photo.
void KelLostAnimal::LoadData(const KelLostAnimalDataboxData& record) {
    InitialPosterType = static_cast<PosterTypes>(record.InitialPosterType);
    PosterType = static_cast<PosterTypes>(record.PosterType);
    AnimalSpecies = static_cast<Species>(record.AnimalSpecies);
    AnimalName = record.AnimalName;
    AnimalModel = record.AnimalModel;
    AnimalMaterialIndex = record.AnimalMaterialIndex;
    RewardCoins = record.RewardCoins;
    RewardMoney = record.RewardMoney;
    ExpiredDateTime = record.ExpiredDateTime;
    KelGameManager* gm = KelGameManager::instance.get();
    const KelLostAnimalsController* lost = gm ? gm->lostAnimalsController : nullptr;
    CatchAnimalScene = lost ? lost->FindCatchAnimalScene(record.CatchAnimalScene) : nullptr;
}

std::string KelLostAnimal::CatchAnimalSceneId() const { return CatchAnimalScene ? CatchAnimalScene->Id : std::string(); }

std::string KelLostAnimal::PosterTypeName(PosterTypes type) {
    switch (type) {
        case PosterTypes::Free: return "Free";
        case PosterTypes::Ad: return "Ad";
        case PosterTypes::Premium: return "Premium";
    }
    // Reached by numbers without an enumerator, which LoadData's cast lets through from a record:
    // 7 gives "7".
    return std::to_string(static_cast<int>(type));
}

// ---- photo ----

std::string KelLostAnimal::LostAnimalsDirectory() {
    return (engine::Paths::persistentDataPath() / "LostAnimals").string();
}

std::string KelLostAnimal::GetLostAnimalSpriteFilePath(const std::string& id) {
    return LostAnimalsDirectory() + "/" + id + ".png";
}

KelLostAnimal::Picture KelLostAnimal::CreateTexture() const {
    const auto& cameras = CatchPosterCamera::PosterCameras();
    KelGameManager* gm = KelGameManager::instance.get();
    KelAnimalFactory* factory = gm ? gm->animalFactory : nullptr;
    // The empty check must come before the random pick, which would otherwise index an empty list.
    if (cameras.empty() || !factory) return nullptr;
    CatchPosterCamera* camera = cameras[static_cast<std::size_t>(
        engine::Random::global().range(0, static_cast<int>(cameras.size())))];
    const KelAnimalSo::Template model = factory->GetAnimalTemplate(AnimalModel);
    if (!model) return nullptr;
    return camera->CreatePictureForPoster(model, factory->GetAnimalMaterial(AnimalModel, AnimalMaterialIndex));
}

KelLostAnimal::Picture KelLostAnimal::CreateAndSaveTexture() {
    *photo_ = CreateTexture();
    // The result is ignored: when writing fails, the photo is still held in memory and returned.
    if (*photo_) SaveTexture(*photo_);
    return *photo_;
}

bool KelLostAnimal::SaveTexture(const Picture& picture) const {
    if (!picture) return false;
    std::error_code ec;
    // A failure here is not reported on its own; the PNG write below then fails and gives the
    // logged reason.
    std::filesystem::create_directories(LostAnimalsDirectory(), ec);
    std::string error;
    if (engine::savePng(GetLostAnimalSpriteFilePath(std::to_string(ID)), *picture, &error)) return true;
    engine::Log::warning("The photo of lost pet " + AnimalName + " could not be kept: " + error);
    return false;
}

KelLostAnimal::Picture KelLostAnimal::GetTexture() {
    Picture& photo = *photo_;
    if (photo) return photo;
    const std::string file = GetLostAnimalSpriteFilePath(std::to_string(ID));
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        // A file that cannot be decoded leaves photo empty, so the pet is rendered again below.
        if (auto loaded = engine::loadPng(file)) photo = std::make_shared<engine::Texture2D>(std::move(*loaded));
    }
    if (!photo) photo = CreateTexture();
    if (!photo) KelLogger::LogError("Something went wrong");
    return photo;
}

void KelLostAnimal::DeleteTexture(const std::function<void(Picture)>& destroy) {
    if (destroy) destroy(*photo_);
    // Empties the shared slot rather than leaving it, so the other copies stop holding the photo
    // as well.
    photo_->reset();
    std::error_code ec;
    std::filesystem::remove(GetLostAnimalSpriteFilePath(std::to_string(ID)), ec);
}
