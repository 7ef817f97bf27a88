#pragma once
#include <string>

#include "engine/object.h"
#include "engine/ref.h"
#include "game/core/KelDatabaseController.h"

class KelAudioController;

// Carries the music and sound-effect switches between the audio controller and the save.
class KelAudioControllerDatabaseLinking : public engine::Component {
public:
    static constexpr const char* musicOnID = "MusicOn";
    static constexpr const char* sfxOnID = "SFXOn";

    std::string tableID;
    std::string objectID;
    KelDatabaseController* databaseController = nullptr;
    KelAudioController* audioController = nullptr;

    KelAudioControllerDatabaseLinking();
    // Writes both switches and requests a save.
    void SaveValuesToDatabase(bool musicOn, bool sfxOn);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void OnDataLoaded();
    KelDatabaseController::LoadHandlerId loadHandler = 0;
    // The controller the handler is registered with; it may go first when the scene unloads.
    engine::Ref<KelDatabaseController> registeredWith;
};
