/*
 * Takes the launch link in awake and later ones from the socket in update, and sends both through
 * OnDeepLinkActivated, which logs the link, notes it on the live listener and publishes the event
 * when the scheme fits.
 */
#include "game/services/platform/DeepLinkListener.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/core/messenger.h"
#include "engine/scene/scene.h"
#include "game/services/platform/DeepLinkActivatedEvent.h"
#include "game/services/platform/DeepLinkSocket.h"

// Defined here because the unique_ptr member needs the complete DeepLinkSocket to delete it.
DeepLinkListener::DeepLinkListener() = default;
DeepLinkListener::~DeepLinkListener() = default;

void DeepLinkListener::awake() {
    // Set before the launch link is handled, which is recorded on the live listener.
    live_ = engine::Ref<DeepLinkListener>(this);
    if (!LaunchUrl.empty()) {
        const std::string url = std::move(LaunchUrl);
        LaunchUrl.clear();
        OnDeepLinkActivated(url);
    }
}

void DeepLinkListener::onDestroy() {
    // A newer listener may have taken the place already; it stays.
    if (live_.get() == this) live_.reset();
}

void DeepLinkListener::Listen(std::unique_ptr<DeepLinkSocket> socket) { socket_ = std::move(socket); }

void DeepLinkListener::update() {
    if (!socket_) return;
    for (const std::string& url : socket_->Poll()) OnDeepLinkActivated(url);
}

void DeepLinkListener::OnDeepLinkActivated(const std::string& link) {
    std::string url = link;
    std::transform(url.begin(), url.end(), url.begin(),
                   [](unsigned char c) { return static_cast<char>(c < 0x80 ? std::tolower(c) : c); });
    // Only printable ASCII reaches the log.
    std::string shown;
    for (char c : url.substr(0, 200)) shown += (c >= 0x20 && c < 0x7f) ? c : '?';
    engine::Log::info("Deeplink: " + shown);
    DeepLinkListener* listener = Live();
    if (listener) {
        listener->lastLink_ = shown;
        ++listener->linksHandled_;
    }
    const std::string start = URLStart;
    if (url.rfind(start, 0) != 0) return;
    const engine::Scene* active = engine::SceneManager::activeScene();
    const int index = active ? active->buildIndex() : -1;
    // The request is kept only in scenes 0 and 1; the event below goes out in any scene.
    if (url.substr(start.size()) == "fpp" && (index == 0 || index == 1) && listener) listener->deepLinkFPP_ = true;
    engine::Messenger::global().publish(DeepLinkActivatedEvent{});
}
