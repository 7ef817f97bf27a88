#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct AudioClip;
}

// An authored sound: the name callers pass, its clip, volume and looping.
// The assets of the catalogue live for the whole run.
class KelAudioSoundSo {
public:
    std::string Name;
    // Name of the clip in the engine's clip catalogue; loaded on first use.
    std::string AudioClipReference;
    const engine::AudioClip* audioClipBetter = nullptr;
    float Volume = 1.f;
    bool Loop = false;

    // The kept clip, loading it first if needed (nullptr when the catalogue lacks it).
    const engine::AudioClip* AudioClipBetter();

    // The three authored lists of the audio controller.
    struct Catalogue {
        std::vector<KelAudioSoundSo*> music;
        std::vector<KelAudioSoundSo*> agilityMusic;
        std::vector<KelAudioSoundSo*> sfx;
    };
    // Reads a catalogue resource ({"music":[...],"agilityMusic":[...],"sfx":[...]}, each
    // entry {"name","clip","volume","loop"}) once per run; later calls return the same
    // assets. Empty lists, with an error logged, when it is missing or malformed.
    static const Catalogue& LoadCatalogue(std::string_view resourceName = "audio_sounds");
};
