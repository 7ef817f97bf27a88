#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "game/animals/KelAnimalSo.h"
#include "game/rescue/catch/CatchMinigameFinishEvent.h"
#include "game/rescue/lostpets/KelLostAnimal.h"

class AdditiveSceneVisit;
class KelSnackSo;
class SceneTransition;

// The catch minigame seen from the shelter: shows a lost-pet poster, takes its price (nothing,
// a rewarded video or 50 gold coins), goes into the poster's catch scene, hands it the pet,
// and when the scene reports the catch or the escape comes back and shows the outcome.
class CatchMinigameController : public engine::Component {
public:
    // Where the catch scenes come from.
    enum class LoadMinigameTypes : std::int32_t { UsingBundles = 0, UsingSceneManager = 1 };
    // The price of a Premium poster, in gold coins.
    static constexpr std::uint32_t PremiumPosterPrice = 50;
    // The wait after a catch before the scene closes, in seconds.
    static constexpr double SuccessUnloadDelay = 2.5;
    // The content bundle holding the catch scenes.
    static constexpr const char* BundleName = "catchanimalminigame";

    bool catchMinigameEnabled = true;
    LoadMinigameTypes catchMinigameLoadType = LoadMinigameTypes::UsingSceneManager;
    // The covering of the scene loads (none: the first one loaded).
    SceneTransition* sceneTransition = nullptr;
    // Switched off while a catch scene is open.
    std::vector<engine::GameObject*> objectsToSwitchOff;
    bool catchMinigameIsActive = false;
    std::string catchMinigameSceneName;
    // The poster's pet: its body and coat, from the animal factory.
    KelAnimalSo::Template petModelTemplate;
    engine::MaterialPtr lostAnimalMaterial;
    // The poster being played.
    KelLostAnimal lostAnimalMinigameData;

    engine::Signal<KelLostAnimal::PosterTypes> MinigameStarted;
    engine::Signal<bool> MinigameFinished;
    engine::Signal<const KelSnackSo&> BoughtSnack;
    engine::Signal<> NoCashOnMinigame;
    engine::Signal<> PlayerExitedMinigame;

    CatchMinigameController();
    ~CatchMinigameController() override;

    bool CatchMinigameEnabled() const { return catchMinigameEnabled; }
    bool CatchMinigameIsActive() const { return catchMinigameIsActive; }
    const std::string& CatchMinigameSceneName() const { return catchMinigameSceneName; }

    // Shows the poster with its current type.
    void ShowAnimalPoster(const KelLostAnimal& lostAnimal);
    // Shows the poster with the given type (the newsletter shows a paid poster as Free).
    void ShowAnimalPoster(const KelLostAnimal& lostAnimal, KelLostAnimal::PosterTypes posterType);
    // The poster's accept: takes the price of the type, then goes into the catch scene.
    void OnPosterAccepted(const KelLostAnimal& lostAnimal, KelLostAnimal::PosterTypes posterType);
    // The poster's close: back to the shelter view, the poster kept.
    void OnPosterRefused();
    // The catch scene's end.
    void OnCatchMinigameFinish(const CatchMinigameFinishEvent& event);
    // The catch scenes can be loaded now.
    bool CanLoadMinigame() const;
    // The listed objects and the shelter's animals on or off.
    void SetActiveMainSceneObjects(bool active);

protected:
    void start() override;
    void onDestroy() override;

private:
    // What was taken for the scene, given back when it cannot be loaded.
    struct Price {
        std::uint32_t goldCoins = 0;
        bool posterWasPremium = false;
    };
    void LoadMinigame(bool fromBundle, Price price);
    void UnloadMinigame(bool success);
    void ShowViewOnCatchminigameFinished(bool success);
    void GiveBack(const Price& price, const std::string& why);
    void CloseNewsletterAndPoster();

    std::unique_ptr<AdditiveSceneVisit> visit_;
    std::vector<engine::Ref<engine::GameObject>> switchedOff_;
    bool finishing_ = false;
};
