#pragma once
#include <string>

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine
class KelAudioSoundSo;

// A sound in use: its asset and the player created for it on first use.
class KelAudioSound {
public:
    KelAudioSoundSo* soundSo = nullptr;
    engine::AudioSource* source = nullptr;

    // `owner` is the object the player is added to.
    KelAudioSound(KelAudioSoundSo* so, engine::GameObject* owner) : soundSo(so), owner_(owner) {}

    // The player, created the first time: the asset's clip, volume and looping, not playing by itself.
    engine::AudioSource* Source();
    const std::string& Name() const;

private:
    engine::GameObject* owner_ = nullptr;
};
