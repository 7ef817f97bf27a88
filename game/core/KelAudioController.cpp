/*
 * Finds or creates a player for a sound name and starts or stops it: effects live in sfxs, music
 * in musics, and both lists only grow here. Direct effect calls act at once, while the deferred
 * ones set a flag and a name that lateUpdate picks up. Music is driven by update, which starts a
 * random track when the current one has ended. Both switches start off and take their stored
 * values through SetUpLoadedData; while a switch is off, play requests of its kind are dropped.
 */
#include "game/core/KelAudioController.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/audio.h"
#include "game/core/It.h"
#include "game/core/KelAudioControllerDatabaseLinking.h"
#include "game/core/KelAudioSoundSo.h"
#include "game/core/KelGameManager.h"
#include "game/core/KelLogger.h"

void KelAudioController::awake() { databaseLink = getComponent<KelAudioControllerDatabaseLinking>(); }

void KelAudioController::start() { PlayRandomMusic(); }

// --- Sound effects ---

KelAudioSound* KelAudioController::FindSfx(const std::string& name) {
    // The returned pointer leads into sfxs and holds only until the next emplace_back, which may
    // move the elements.
    for (auto& sound : sfxs)
        if (sound.Name() == name) return &sound;
    return nullptr;
}

void KelAudioController::PlayByRule(KelAudioSound& sound, bool oneShot) {
    engine::AudioSource* source = sound.Source();
    if (!source) return;
    // A one-shot starts even while the source is busy; otherwise a sound in progress runs on and
    // is not restarted.
    if (oneShot)
        source->playOneShot(sound.soundSo->AudioClipBetter());
    else if (!source->isPlaying())
        source->play();
}

void KelAudioController::PlaySFX(const std::string& name) { PlaySFX(name, false, false); }

void KelAudioController::PlaySFX(const std::string& name, bool fromThreadSafe, bool oneShot) {
    // Cleared before the switch is tested, so a request made while effects are off is dropped, not
    // replayed when they come back on.
    if (fromThreadSafe) playSfx = false;
    if (!sfxOn_) return;
    KelAudioSound* sound = FindSfx(name);
    if (!sound) {
        KelAudioSoundSo* asset = nullptr;
        for (KelAudioSoundSo* so : sfxSo)
            if (so && so->Name == name) {
                asset = so;
                break;
            }
        if (!asset) {
            KelLogger::LogError("Not found sfx with name: " + name);
            return;
        }
        sfxs.emplace_back(asset, &gameObject());
        sound = &sfxs.back();
    }
    PlayByRule(*sound, oneShot);
}

void KelAudioController::PlaySfxOneShot(const std::string& name) { PlaySFX(name, false, true); }

void KelAudioController::PlayUIClick() { PlaySFX(UIClickSfxId); }

void KelAudioController::PlaySFX(KelAudioSoundSo* sound) {
    if (!sound || !sfxOn_) return;
    KelAudioSound* player = FindSfx(sound->Name);
    if (!player) {
        KelAudioSoundSo* asset = sound;
        // An authored asset of the same name takes precedence; the one passed in serves only when
        // sfxSo has no match.
        for (KelAudioSoundSo* so : sfxSo)
            if (so && so->Name == sound->Name) {
                asset = so;
                break;
            }
        sfxs.emplace_back(asset, &gameObject());
        player = &sfxs.back();
    }
    PlayByRule(*player, false);
}

void KelAudioController::PlayRandomSFX(const std::vector<std::string>& names, bool threadSafe) {
    // Cleared first, so that an empty list also uses up the request instead of warning again every
    // frame.
    playRandomSfx = false;
    if (names.empty()) {
        engine::Log::warning("Empty array entered");
        return;
    }
    const std::string name = names[static_cast<std::size_t>(engine::Random::global().range(0, static_cast<int>(names.size())))];
    // When lateUpdate calls this, playSfx has already been tested in that pass, so the chosen
    // sound starts in the next one.
    if (threadSafe) {
        playSfxName = name;
        playSfx = true;
    } else {
        PlaySFX(name);
    }
}

void KelAudioController::StopSFX(const std::string& name) {
    stopSfx = false;
    // An empty name matches every effect.
    for (auto& sound : sfxs) {
        engine::AudioSource* source = sound.Source();
        if (source && source->isPlaying() && (name.empty() || sound.Name() == name)) source->stop();
    }
}

void KelAudioController::PlaySFXThreadSafe(const std::string& name) {
    // There is one slot per kind of request: a second call before lateUpdate replaces the first.
    playSfxName = name;
    playSfx = true;
}

void KelAudioController::PlayRandomSFXThreadSafe(const std::vector<std::string>& names) {
    playRandomSfxSfxArray = names;
    playRandomSfx = true;
}

void KelAudioController::StopSFXThreadSafe(const std::string& name) {
    stopSfxName = name;
    stopSfx = true;
}

void KelAudioController::lateUpdate() {
    // Stopping goes first, so a stop and a play requested in the same frame leave the new sound
    // playing.
    if (stopSfx) StopSFX(stopSfxName);
    if (playSfx) PlaySFX(playSfxName, true, false);
    if (playRandomSfx) PlayRandomSFX(playRandomSfxSfxArray, true);
}

// --- Music ---

void KelAudioController::update() {
    if (!musicOn_) return;
    const bool haveTrack = currentMusic >= 0 && currentMusic < static_cast<int>(musics.size());
    if (haveTrack && musics[static_cast<std::size_t>(currentMusic)].Source()->isPlaying()) return;
    // The kind of music is chosen only here, once a track has ended; a running track is not cut
    // short when the answer changes.
    if (AgilityMusicWanted())
        PlayRandomAgilityMusic();
    else
        PlayRandomMusic();
}

void KelAudioController::PlayRandomMusic() {
    if (musicOn_) PlayRandomTrack(musicSo);
}

void KelAudioController::PlayRandomAgilityMusic() {
    if (musicOn_) PlayRandomTrack(agilityMusicSo);
}

void KelAudioController::PlayRandomTrack(const std::vector<KelAudioSoundSo*>& tracks) {
    StopAllMusic();
    if (tracks.empty()) return;
    KelAudioSoundSo* track = ItNamespace::It::RandomElement(tracks);
    if (!track) return;
    int index = -1;
    // Ordinary and agility tracks share musics and are matched by name, so a track heard before
    // gets its old player back.
    for (std::size_t i = 0; i < musics.size(); ++i)
        if (musics[i].Name() == track->Name) {
            index = static_cast<int>(i);
            break;
        }
    if (index < 0) {
        musics.emplace_back(track, &gameObject());
        // The new player is the last element: with two players before, the size is now 3 and the
        // index 2.
        index = static_cast<int>(musics.size()) - 1;
    }
    currentMusic = index;
    musics[static_cast<std::size_t>(index)].Source()->play();
}

void KelAudioController::StopAllMusic() {
    for (auto& music : musics)
        if (engine::AudioSource* source = music.Source()) source->stop();
}

// --- Switches ---

void KelAudioController::SwitchMusicOnStatus() {
    const bool wasOn = musicOn_;
    musicOn_ = !musicOn_;
    // Only switching off needs action here; after switching on, update finds nothing playing and
    // starts a track.
    if (wasOn && currentMusic >= 0 && currentMusic < static_cast<int>(musics.size()))
        musics[static_cast<std::size_t>(currentMusic)].Source()->stop();
    SaveSwitches();
}

void KelAudioController::SwitchSFXOnStatus() {
    sfxOn_ = !sfxOn_;
    SaveSwitches();
}

void KelAudioController::SetUpLoadedData(bool musicOn, bool sfxOn) {
    // Sets the fields without SaveSwitches, as the values have just come from the database.
    musicOn_ = musicOn;
    sfxOn_ = sfxOn;
}

void KelAudioController::SaveSwitches() {
    if (databaseLink) databaseLink->SaveValuesToDatabase(musicOn_, sfxOn_);
}
