#pragma once
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "game/core/KelAudioSound.h"

class KelAudioSoundSo;
class KelAudioControllerDatabaseLinking;

// Plays the background music and every sound effect by name. The "ThreadSafe"
// calls only record a request, carried out after the frame's updates.
class KelAudioController : public engine::Component {
public:
    static constexpr const char* UIClickSfxId = "UIClick";

    // Authored lists, set in the scene.
    std::vector<KelAudioSoundSo*> musicSo;
    std::vector<KelAudioSoundSo*> agilityMusicSo;
    std::vector<KelAudioSoundSo*> sfxSo;

    // Players created so far, in order of first use.
    std::vector<KelAudioSound> musics;
    std::vector<KelAudioSound> sfxs;
    KelAudioControllerDatabaseLinking* databaseLink = nullptr;
    // Index in `musics` of the current track; -1 before the first.
    int currentMusic = -1;

    // Pending deferred requests.
    std::string playSfxName;
    bool playSfx = false;
    std::vector<std::string> playRandomSfxSfxArray;
    bool playRandomSfx = false;
    std::string stopSfxName;
    bool stopSfx = false;

    bool MusicOn() const { return musicOn_; }
    bool SFXOn() const { return sfxOn_; }

    // Sound effects.
    void PlaySFX(const std::string& name);
    void PlaySFX(const std::string& name, bool fromThreadSafe, bool oneShot = false);
    void PlaySfxOneShot(const std::string& name);
    void PlayUIClick();
    void PlaySFX(KelAudioSoundSo* sound);
    void PlayRandomSFX(const std::vector<std::string>& names, bool threadSafe = false);
    void StopSFX(const std::string& name = "");
    void PlaySFXThreadSafe(const std::string& name);
    void PlayRandomSFXThreadSafe(const std::vector<std::string>& names);
    void StopSFXThreadSafe(const std::string& name = "");

    // Music and switches.
    void PlayRandomMusic();
    void PlayRandomAgilityMusic();
    void StopAllMusic();
    void SwitchMusicOnStatus();
    void SwitchSFXOnStatus();
    void SetUpLoadedData(bool musicOn, bool sfxOn);

protected:
    void awake() override;
    void start() override;
    void update() override;
    void lateUpdate() override;

private:
    KelAudioSound* FindSfx(const std::string& name);
    void PlayByRule(KelAudioSound& sound, bool oneShot);
    void PlayRandomTrack(const std::vector<KelAudioSoundSo*>& tracks);
    // A jump-runner training or a championship is on (defined with them, in game/agility/KelAgilityMusic.cpp).
    bool AgilityMusicWanted() const;
    void SaveSwitches();

    bool musicOn_ = false;
    bool sfxOn_ = false;
};
