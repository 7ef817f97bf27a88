#pragma once
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "game/core/LiveValue.h"

class DeepLinkSocket;

// Answers links of the scheme "lorvalegame://": the one that started the game (`lorvale lorvalegame://fpp` or
// `--open URL`) and those a second start hands over while the game runs. Only the scheme acts, and only the path
// "fpp" asks for something (first person); anything else is logged and ignored.
class DeepLinkListener : public engine::Component {
    // What the links asked for belongs to the live listener, so every new game starts without a request.
    bool deepLinkFPP_ = false;
    int linksHandled_ = 0;
    std::string lastLink_;

public:
    static constexpr const char* URLStart = "lorvalegame://";
    // The listener of the running game; nullptr while there is none.
    static DeepLinkListener* Live() { return live_.get(); }
    // A first-person request is pending (read and cleared by the first-person switch); false, and not kept, while
    // no listener lives.
    static constexpr LiveValue<DeepLinkListener, bool, &DeepLinkListener::deepLinkFPP_> DeepLinkFPP{};
    // The link the process was started with (set by the app before the scenes load; the first listener takes it).
    static inline std::string LaunchUrl;
    // Links handled by the live listener, and the last one as logged, for the driver's dump.
    static constexpr LiveValue<DeepLinkListener, int, &DeepLinkListener::linksHandled_> LinksHandled{};
    static constexpr LiveValue<DeepLinkListener, std::string, &DeepLinkListener::lastLink_> LastLink{};

    // The operating system's (or a second start's) link.
    static void OnDeepLinkActivated(const std::string& url);
    // Starts taking links from later starts on this socket (none: only the launch link).
    void Listen(std::unique_ptr<DeepLinkSocket> socket);
    DeepLinkListener();
    ~DeepLinkListener() override;

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    static inline engine::Ref<DeepLinkListener> live_;
    std::unique_ptr<DeepLinkSocket> socket_;
};
