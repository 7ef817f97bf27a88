#pragma once
#include <string>

#include "engine/scene/object.h"
#include "game/core/KelDatabaseLinking.h"

class KelAudioController;

// Carries the music and sound-effect switches between the audio controller and the save.
class KelAudioControllerDatabaseLinking : public KelDatabaseLinking {
public:
    static constexpr const char* musicOnID = "MusicOn";
    static constexpr const char* sfxOnID = "SFXOn";

    KelAudioController* audioController = nullptr;

    KelAudioControllerDatabaseLinking();
    // Writes both switches and requests a save.
    void SaveValuesToDatabase(bool musicOn, bool sfxOn);

protected:
    void OnLinked() override;
    void OnDataLoaded() override;
};
