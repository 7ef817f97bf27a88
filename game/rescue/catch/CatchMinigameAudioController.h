#pragma once
#include <map>
#include <string>

#include "engine/scene/object.h"

class KelAudioSoundSo;

// The catch scene's sounds: the ambient sound of each scene (by scene id), the throw, the whistle
// and the catch.
class CatchMinigameAudioController : public engine::Component {
public:
    /// Scene id -> its ambient sound.
    std::map<std::string, KelAudioSoundSo*> AmbientByScene;
    KelAudioSoundSo* ThrowSnackSoundSo = nullptr;
    KelAudioSoundSo* WhistleSoundSo = nullptr;
    KelAudioSoundSo* SuccessSoundSo = nullptr;
};
