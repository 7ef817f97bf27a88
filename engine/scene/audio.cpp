/*
 * Keeps a process-wide catalogue of clips and a log of audio events, and lets each source follow
 * its playback by adding up frame times against clip lengths; no sound is produced here. Looking
 * up, adding or listing clips loads the catalogue first if no load has been tried. Starting or
 * stopping a source writes to the log, while update moves the positions on and drops what has
 * ended.
 */
#include "engine/scene/audio.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/resources.h"

namespace engine {

namespace {

// Clips are never freed, so pointers handed out stay valid; `order` is the
// current catalogue.
struct Catalogue {
    // A deque leaves its elements in place when it grows at the end; a vector would move them and
    // break the pointers in `order` and in playing sources.
    std::deque<AudioClip> storage;
    std::vector<const AudioClip*> order;
    bool loaded = false;
    // Set even when loading fails, so a missing catalogue is not read again on every lookup.
    bool attempted = false;
};

Catalogue& catalogue() {
    static auto* c = new Catalogue;
    return *c;
}

const AudioClip* addClip(Catalogue& c, const std::string& name, float length) {
    auto it = std::find_if(c.storage.begin(), c.storage.end(), [&](const AudioClip& a) { return a.name == name; });
    AudioClip* clip = nullptr;
    if (it != c.storage.end()) {
        clip = &*it;
        // The clip is changed in place, so a source already playing it is measured against the new
        // length.
        clip->length = length;
    } else {
        clip = &c.storage.emplace_back(AudioClip{name, length});
    }
    // A name listed twice keeps its first position in the order but takes the last length.
    if (std::find(c.order.begin(), c.order.end(), clip) == c.order.end()) c.order.push_back(clip);
    return clip;
}

constexpr std::size_t kMaxEvents = 10000;
// Trimming waits for this surplus: the 11001st event removes the oldest 1001 at once, which spares
// shifting the whole vector on each record.
constexpr std::size_t kEventSlack = 1000;

std::vector<AudioEvent>& sinkEvents() {
    static auto* events = new std::vector<AudioEvent>;
    return *events;
}

// A clip counts as finished once the summed frame times reach its length.
constexpr double kEndTolerance = 1e-6;

}  // namespace

// ---- AudioClips ----

bool AudioClips::load(std::string_view resourceName) {
    Catalogue& c = catalogue();
    c.attempted = true;
    const auto text = Resources::loadText(resourceName);
    if (!text) {
        Log::error("Audio clip catalogue '" + std::string(resourceName) + "' not found");
        return false;
    }
    // With exceptions turned off, bad JSON comes back as a discarded value, tested next.
    const auto root = nlohmann::json::parse(*text, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("clips") || !root["clips"].is_array()) {
        Log::error("Audio clip catalogue '" + std::string(resourceName) + "' is malformed");
        return false;
    }
    // Cleared only after the checks, so a failed load leaves the current catalogue as it was.
    c.order.clear();
    for (const auto& entry : root["clips"]) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() || entry["name"] == "" ||
            !entry.contains("length") || !entry["length"].is_number() || entry["length"].get<double>() < 0) {
            Log::warning("Skipping a malformed clip in '" + std::string(resourceName) + "': " + entry.dump());
            continue;
        }
        addClip(c, entry["name"].get<std::string>(), entry["length"].get<float>());
    }
    c.loaded = true;
    return true;
}

const AudioClip* AudioClips::find(std::string_view name) {
    Catalogue& c = catalogue();
    if (!c.attempted) load();
    for (const AudioClip* clip : c.order)
        if (clip->name == name) return clip;
    return nullptr;
}

bool AudioClips::isLoaded() { return catalogue().loaded; }

const AudioClip* AudioClips::add(const std::string& name, float lengthSeconds) {
    Catalogue& c = catalogue();
    // Loading has to come before adding: a later first load would clear the order and drop the new
    // clip from it.
    if (!c.attempted) load();
    c.loaded = true;
    return addClip(c, name, std::max(0.f, lengthSeconds));
}

std::vector<const AudioClip*> AudioClips::all() {
    Catalogue& c = catalogue();
    if (!c.attempted) load();
    return c.order;
}

// Storage is kept, so old pointers stay valid and a clip loaded again under the same name gets its
// old address. The next lookup loads anew.
void AudioClips::reset() {
    Catalogue& c = catalogue();
    c.order.clear();
    c.loaded = false;
    c.attempted = false;
}

// ---- AudioSink ----

const std::vector<AudioEvent>& AudioSink::events() { return sinkEvents(); }

int AudioSink::count(AudioEventKind kind, std::string_view clipName) {
    return static_cast<int>(std::count_if(sinkEvents().begin(), sinkEvents().end(), [&](const AudioEvent& e) {
        return e.kind == kind && e.clipName == clipName;
    }));
}

void AudioSink::record(AudioEvent event) {
    auto& events = sinkEvents();
    events.push_back(std::move(event));
    if (events.size() > kMaxEvents + kEventSlack)
        events.erase(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(events.size() - kMaxEvents));
}

void AudioSink::clear() { sinkEvents().clear(); }

// ---- AudioSource ----

void AudioSource::setVolume(float volume) { volume_ = std::clamp(volume, 0.f, 1.f); }

float AudioSource::effectiveVolume(float scale) const { return mute_ ? 0.f : volume_ * scale; }

void AudioSource::play() {
    if (!clip_) return;
    // The end is judged by this pointer, not by `clip_`, until playback stops.
    playingClip_ = clip_;
    playing_ = true;
    paused_ = false;
    position_ = 0;
    startedFrame_ = Time::frameCount();
    AudioSink::record({Time::frameCount(), gameObject().name(), clip_->name, AudioEventKind::Play, effectiveVolume(1.f)});
}

void AudioSource::playOneShot(const AudioClip* clip, float volumeScale) {
    if (!clip) {
        Log::warning("A one-shot without a clip was asked of '" + gameObject().name() + "'");
        return;
    }
    oneShots_.push_back({clip, 0.0, Time::frameCount()});
    AudioSink::record(
        {Time::frameCount(), gameObject().name(), clip->name, AudioEventKind::OneShot, effectiveVolume(volumeScale)});
}

void AudioSource::stop() {
    // Chosen before the state is cleared: the main clip if playing, else the oldest one-shot. With
    // neither, no Stop event is recorded.
    const AudioClip* stopped = playing_ ? playingClip_ : (oneShots_.empty() ? nullptr : oneShots_.front().clip);
    playing_ = false;
    paused_ = false;
    position_ = 0;
    playingClip_ = nullptr;
    oneShots_.clear();
    if (stopped)
        AudioSink::record({Time::frameCount(), gameObject().name(), stopped->name, AudioEventKind::Stop, 0.f});
}

void AudioSource::pause() {
    if (playing_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::unPause() { paused_ = false; }

bool AudioSource::isPlaying() const { return !paused_ && (playing_ || !oneShots_.empty()); }

void AudioSource::onEnable() {
    if (playOnAwake_ && clip_) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::update() {
    if (paused_ || AudioListener::paused()) return;
    advance(Time::deltaTime());
}

void AudioSource::advance(double seconds) {
    const std::int64_t frame = Time::frameCount();
    // A clip started this frame does not advance yet, as the frame's delta covers time before it
    // began.
    if (playing_ && playingClip_ && startedFrame_ != frame) {
        position_ += seconds;
        const double length = playingClip_->length;
        if (position_ + kEndTolerance >= length) {
            if (loop_) {
                // A long frame may pass several loops: length 2 and position 4.5 give 0.5. The
                // length test avoids fmod by zero, which gives NaN.
                position_ = length > 0 ? std::fmod(position_, length) : 0.0;
                // A position just short of the end is within the tolerance but unchanged by fmod,
                // so it is wrapped to the start here.
                if (length - position_ <= kEndTolerance) position_ = 0;
            } else {
                // Running out naturally records no Stop event; only stop() does.
                playing_ = false;
                position_ = 0;
                playingClip_ = nullptr;
            }
        }
    }
    std::erase_if(oneShots_, [&](Voice& v) {
        // Even a one-shot of zero length therefore lasts until an advance in a later frame.
        if (v.startedFrame == frame) return false;
        v.position += seconds;
        return v.position + kEndTolerance >= v.clip->length;
    });
}

}  // namespace engine
