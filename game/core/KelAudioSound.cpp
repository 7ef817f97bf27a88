/*
 * Creates a sound's audio source on demand, so an asset that is never played adds no component.
 */
#include "game/core/KelAudioSound.h"

#include "engine/scene/audio.h"
#include "game/core/KelAudioSoundSo.h"

engine::AudioSource* KelAudioSound::Source() {
    // Without an owner the result stays null.
    if (!source && owner_) {
        source = owner_->addComponent<engine::AudioSource>();
        source->setPlayOnAwake(false);
        source->setClip(soundSo->AudioClipBetter());
        source->setVolume(soundSo->Volume);
        source->setLoop(soundSo->Loop);
    }
    return source;
}

const std::string& KelAudioSound::Name() const { return soundSo->Name; }
