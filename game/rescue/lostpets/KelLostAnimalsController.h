#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "game/rescue/lostpets/KelLostAnimal.h"

class KelCatchAnimalSceneSo;
class KelLostAnimalsDatabaseLinking;
struct KelLostAnimalDataboxData;

// The lost-pet posters: a free one at most once a day, shown at once while the player idles
// on the shelter view, and an advertisement one every hour, added to the newsletter. Posters
// go when they expire or when their reward is claimed.
class KelLostAnimalsController : public engine::Component {
public:
    // The lifetime of a poster whose model the catalogue does not know.
    static constexpr int DefaultPosterLifeTime = 7200;
    // The spacing of advertisement posters, in seconds.
    static constexpr int DefaultAdPosterAddDuration = 3600;
    // The scene a poster gets when its own is not configured.
    static constexpr const char* FallbackSceneId = "Park";

    // Whether the first-person view is on (set in the scene; none: never).
    std::function<bool()> FPP;
    // Whether the main tutorial chain is complete (set in the scene; none: not yet).
    std::function<bool()> MainTutorialCompleted;
    KelLostAnimalsDatabaseLinking* databaseLinking = nullptr;
    // The catch scenes: one with the id "Park" and at least one other.
    std::vector<std::shared_ptr<const KelCatchAnimalSceneSo>> catchAnimalScenes;
    // The posters in creation order.
    std::vector<KelLostAnimal> lostAnimals;
    // Free-poster countdown in seconds.
    int timeToNextLostAnimalPoster = 600;
    // Id of the newest poster ever made (0: none yet); ids are never reused.
    int lastLostAnimalId = 0;
    // When the last free poster was made.
    engine::DateTime lastLostAnimalDateTime = engine::DateTime::MinValue();
    // Frame-time accumulator of the one-second tick.
    float counter = 0;
    // When the next advertisement poster is due.
    engine::DateTime NextAdPosterDateTime;
    // Free posters made so far (advertisement posters are not counted).
    int showedLostAnimalPostersCount = 0;
    // Raised once in a tick after the expired posters were removed.
    engine::Signal<> LostAnimalPosterExpired;
    // Raised on each tick in which no poster expired.
    engine::Signal<> LostAnimalsPostersUpdated;
    // The next tick makes a free poster whatever the usual conditions say.
    bool forceShow = false;

    const std::vector<std::shared_ptr<const KelCatchAnimalSceneSo>>& CatchAnimalScenes() const {
        return catchAnimalScenes;
    }
    const std::vector<KelLostAnimal>& LostAnimals() const { return lostAnimals; }
    int ShowedLostAnimalPostersCount() const { return showedLostAnimalPostersCount; }
    // At least one poster exists.
    bool NotificationActive() const { return !lostAnimals.empty(); }
    // Whole seconds from now to the next advertisement poster, toward zero (negative once due).
    int TimeToNextAdPoster() const;
    // The poster with that id, or none.
    KelLostAnimal* FindLostAnimal(int id);
    const KelLostAnimal* FindLostAnimal(int id) const;
    // The configured scene with that id; else, logged, "Park" or the first scene; none without scenes.
    std::shared_ptr<const KelCatchAnimalSceneSo> FindCatchAnimalScene(const std::string& id) const;

    // Makes a free poster and shows it.
    void CreateRandomLostAnimalPosterAndShowPoster();
    // A new poster of that type (not yet added): a dog with a free name, its reward, expiry and scene.
    KelLostAnimal CreateRandomLostAnimal(KelLostAnimal::PosterTypes type) const;
    // The expiry of a poster of that model made now.
    engine::DateTime GetExpiredDateTime(const std::string& model) const;
    // The scene of a poster made while `count` free posters were made.
    std::shared_ptr<const KelCatchAnimalSceneSo> GetCatchAnimalScene(int count) const;
    // The free-poster countdown after `count` free posters.
    int GetTimeToNextShowPoster(int count) const;
    // Appends the poster and saves it (nothing for one already listed).
    void AddAnimal(const KelLostAnimal& lostAnimal);
    // Removes that poster, its photo and its save entry; nothing when no poster has that id.
    void RemoveLostAnimalById(int id);
    // Removes every poster, with its photo and save entry.
    void RemoveAllLostAnimals();
    // Sets that poster's type and saves its entry; nothing when no poster has that id.
    void SetAnimalPosterType(int lostAnimalId, KelLostAnimal::PosterTypes posterType);
    // The saved posters and values, handed over once when the save has loaded.
    void OnDataLoaded(const std::vector<KelLostAnimalDataboxData>& records, int lastId, int timeToNextPoster,
                      int postersCount, engine::DateTime nextAdPoster, engine::DateTime lastPosterDate);
    // A free poster may be made now.
    bool CanShowPoster() const;
    // The player idles on the shelter view with nothing of the catch minigame or the shop open.
    bool ProperUISpaceForShowLostAnimal() const;
    // Debugging: a free poster on the next tick, without the usual conditions.
    void ForceShowPoster();
    // Debugging: an advertisement poster within two ticks.
    void ForceAddAdPoster();
    // One tick: the countdown, the two schedules and the expiry.
    void Tick();

protected:
    void update() override;

private:
    void CreateAdPoster();
    bool loaded_ = false;
};
