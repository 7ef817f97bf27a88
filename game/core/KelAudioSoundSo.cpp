/*
 * Reads sound catalogues from JSON resources into assets that are shared by pointer, and looks up
 * each asset's clip when it is first wanted. LoadCatalogue fills three lists through ReadList,
 * which stores the assets themselves in one deque.
 */
#include "game/core/KelAudioSoundSo.h"

#include <deque>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/scene/audio.h"
#include "engine/scene/resources.h"

const engine::AudioClip* KelAudioSoundSo::AudioClipBetter() {
    // A failed lookup is not remembered, so the next call tries again.
    if (!audioClipBetter) audioClipBetter = engine::AudioClips::find(AudioClipReference);
    return audioClipBetter;
}

namespace {
std::deque<KelAudioSoundSo>& Assets() {
    // A deque keeps its elements in place on push_back, so pointers handed out earlier stay valid;
    // a vector could move them.
    static std::deque<KelAudioSoundSo> assets;
    return assets;
}

std::vector<KelAudioSoundSo*> ReadList(const nlohmann::json& root, const char* key) {
    std::vector<KelAudioSoundSo*> out;
    const auto it = root.find(key);
    if (it == root.end() || !it->is_array()) return out;
    for (const auto& entry : *it) {
        if (!entry.is_object()) continue;
        KelAudioSoundSo so;
        so.Name = entry.value("name", std::string());
        // An entry without a clip uses its own name as the clip name.
        so.AudioClipReference = entry.value("clip", so.Name);
        so.Volume = entry.value("volume", 1.f);
        so.Loop = entry.value("loop", false);
        Assets().push_back(std::move(so));
        out.push_back(&Assets().back());
    }
    return out;
}
}  // namespace

const KelAudioSoundSo::Catalogue& KelAudioSoundSo::LoadCatalogue(std::string_view resourceName) {
    static std::map<std::string, Catalogue, std::less<>> loaded;
    if (auto it = loaded.find(resourceName); it != loaded.end()) return it->second;
    Catalogue catalogue;
    const auto text = engine::Resources::loadText(resourceName);
    // With exceptions turned off, bad text gives a discarded value, which fails the is_object test
    // below.
    const auto root = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    bool ok = root.is_object();
    if (ok) {
        try {
            catalogue.music = ReadList(root, "music");
            catalogue.agilityMusic = ReadList(root, "agilityMusic");
            catalogue.sfx = ReadList(root, "sfx");
        } catch (const nlohmann::json::exception&) {
            // A value of the wrong type throws in ReadList; lists already filled are emptied too.
            catalogue = Catalogue();
            ok = false;
        }
    }
    if (!ok) engine::Log::error("Sound catalogue '" + std::string(resourceName) + "' is missing or malformed");
    // Failures are kept as well, so the error is logged once per resource name.
    return loaded.emplace(std::string(resourceName), std::move(catalogue)).first->second;
}
