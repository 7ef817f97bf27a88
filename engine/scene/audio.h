#pragma once
// Sound playback without a sound device: clips from a catalogue, sources that
// keep track of what they play, and a sink that records every start and stop.
//
// Playback runs on the scaled game clock: a playing source advances by
// Time::deltaTime() in every frame after the one it was started in, so a clip
// of length L started in frame N stops playing in the first later frame where
// the summed frame times reach L. A time scale of 0 or a paused listener holds
// every source where it is.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

/// A sound: its name and length.
struct AudioClip {
    std::string name;    ///< name in the catalogue
    float length = 0.f;  ///< length in seconds
};

/// The catalogue of clips, read from the resource "audio_clips" on first use
/// ({"clips":[{"name":"UIClick","length":0.2}, ...]}). All members are static.
/// Clip pointers stay valid for the whole run, across reloads and resets.
class AudioClips {
public:
    /// The clip with exactly this name, or nullptr; loads the catalogue first if needed.
    static const AudioClip* find(std::string_view name);
    /// Reads the catalogue from a resource, replacing the current one; false
    /// (with an error logged) when it is missing or malformed.
    static bool load(std::string_view resourceName = "audio_clips");
    /// True once a catalogue was read or a clip was added.
    static bool isLoaded();
    /// Adds or updates a clip by name (after reading the catalogue if not done yet) and returns it.
    static const AudioClip* add(const std::string& name, float lengthSeconds);
    /// Every clip of the catalogue, in catalogue order.
    static std::vector<const AudioClip*> all();
    /// Forgets the catalogue; the next look-up reads it again (tests).
    static void reset();
};

/// What happened to a source.
enum class AudioEventKind {
    Play,     ///< the source's clip started from the beginning
    OneShot,  ///< a clip was played once over whatever the source plays
    Stop,     ///< the source was stopped while playing
};

/// One recorded playback event.
struct AudioEvent {
    std::int64_t frame = 0;         ///< Time::frameCount() when it happened
    std::string sourceObjectName;   ///< name of the object the source is on
    std::string clipName;           ///< the clip started or stopped
    AudioEventKind kind = AudioEventKind::Play;  ///< what happened
    float volume = 0.f;             ///< source volume times the one-shot scale; 0 when muted
};

/// Records what the sources play, in place of a sound device. All members are static.
class AudioSink {
public:
    /// Every recorded event, oldest first (the oldest are dropped beyond 10000).
    static const std::vector<AudioEvent>& events();
    /// Number of recorded events of that kind for that clip name.
    static int count(AudioEventKind kind, std::string_view clipName);
    /// Adds an event (used by the sources).
    static void record(AudioEvent event);
    /// Forgets every event.
    static void clear();
};

/// The ear of the game: global volume and pause. All members are static.
class AudioListener {
public:
    /// Global volume, 0 to 1 (default 1).
    static float volume() { return volume_; }
    /// Sets the global volume, clamped to [0, 1].
    static void setVolume(float volume) { volume_ = volume < 0.f ? 0.f : (volume > 1.f ? 1.f : volume); }
    /// True while every source is held.
    static bool paused() { return paused_; }
    /// Holds or releases every source; held sources keep reporting that they play.
    static void setPaused(bool paused) { paused_ = paused; }
    /// Back to volume 1, not paused (tests).
    static void reset() {
        volume_ = 1.f;
        paused_ = false;
    }

private:
    static inline float volume_ = 1.f;
    static inline bool paused_ = false;
};

/// Plays clips on an object.
class AudioSource : public Component {
public:
    /// The clip `play` starts, or nullptr.
    const AudioClip* clip() const { return clip_; }
    /// Sets the clip for the next `play`; a playing clip goes on until stopped or restarted.
    void setClip(const AudioClip* clip) { clip_ = clip; }
    /// Volume, 0 to 1 (default 1).
    float volume() const { return volume_; }
    /// Sets the volume, clamped to [0, 1].
    void setVolume(float volume);
    /// Whether the clip starts over when it ends (default false).
    bool loop() const { return loop_; }
    /// Sets looping.
    void setLoop(bool loop) { loop_ = loop; }
    /// Whether the source is silenced; it plays on regardless (default false).
    bool mute() const { return mute_; }
    /// Silences or unsilences the source.
    void setMute(bool mute) { mute_ = mute; }
    /// Whether the clip starts each time the source is enabled (default true).
    bool playOnAwake() const { return playOnAwake_; }
    /// Sets playing when enabled.
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }

    /// Starts the clip from the beginning (restarting it when playing); nothing without a clip.
    void play();
    /// Plays `clip` once over whatever plays, at volume times `volumeScale`;
    /// neither the source's clip nor its position change.
    void playOneShot(const AudioClip* clip, float volumeScale = 1.f);
    /// Stops the clip and every one-shot.
    void stop();
    /// Holds the clip where it is.
    void pause();
    /// Continues a held clip.
    void unPause();
    /// True while the clip or a one-shot plays (false while held by pause()).
    bool isPlaying() const;
    /// True while held by pause().
    bool isPaused() const { return paused_; }
    /// Playback position of the clip in seconds (0 when stopped).
    float time() const { return static_cast<float>(position_); }

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    struct Voice {
        const AudioClip* clip;
        double position;
        std::int64_t startedFrame;
    };
    float effectiveVolume(float scale) const;
    void advance(double seconds);

    const AudioClip* clip_ = nullptr;
    float volume_ = 1.f;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    bool playing_ = false;
    bool paused_ = false;
    double position_ = 0;
    std::int64_t startedFrame_ = -1;
    const AudioClip* playingClip_ = nullptr;
    std::vector<Voice> oneShots_;
};

}  // namespace engine
