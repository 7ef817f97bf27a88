#pragma once
#include <memory>
#include <string>

#include "engine/scene/object.h"

class DeepLinkSocket;

// Answers links of the scheme "lorvalegame://": the one that started the game (`lorvale lorvalegame://fpp` or
// `--open URL`) and those a second start hands over while the game runs. Only the scheme acts, and only the path
// "fpp" asks for something (first person); anything else is logged and ignored.
class DeepLinkListener : public engine::Component {
public:
    static constexpr const char* URLStart = "lorvalegame://";
    // A first-person request is pending (read and cleared by the first-person switch).
    static inline bool DeepLinkFPP = false;
    // The link the game was started with (set by the app before the scenes load).
    static inline std::string LaunchUrl;
    // Links handled since start, for the driver's dump.
    static inline int LinksHandled = 0;
    static inline std::string LastLink;

    // The operating system's (or a second start's) link.
    static void OnDeepLinkActivated(const std::string& url);
    // Starts taking links from later starts on this socket (none: only the launch link).
    void Listen(std::unique_ptr<DeepLinkSocket> socket);
    DeepLinkListener();
    ~DeepLinkListener() override;

protected:
    void awake() override;
    void update() override;

private:
    std::unique_ptr<DeepLinkSocket> socket_;
};
