#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "game/services/platform/IMessagesPlatform.h"
#include "game/services/platform/NativeMessagesEvents.h"

namespace NativeMessages {

// Without a window: the dialog's text goes to the log and stays open until the driver answers it.
class MessagesPlatformHeadless : public IMessagesPlatform {
public:
    struct OpenDialog {
        std::string title, message;
        std::vector<std::string> buttons;
    };
    void ShowDialog(const std::string& title, const std::string& message, const std::string& yes,
                    const std::string& no) override;
    void ShowMessage(const std::string& title, const std::string& message, const std::string& ok) override;
    void HideAllPopUps() override { open_.reset(); }
    const std::optional<OpenDialog>& Open() const { return open_; }
    // Presses the button of that label or index; false when no dialog is open or it has no such button.
    bool Answer(const std::string& button);

private:
    std::optional<OpenDialog> open_;
};

// Makes the platform in use: the window's message boxes once the app has given them, else the headless one.
class MessagesPlatformFactory {
public:
    static std::unique_ptr<IMessagesPlatform> Create();
    static void SetWindowPlatform(std::function<std::unique_ptr<IMessagesPlatform>()> make) { make_ = std::move(make); }

private:
    static inline std::function<std::unique_ptr<IMessagesPlatform>()> make_;
};

class NativeMessagesEvents;

// The facade over the receiver object "NativeMessages" (made again when missing), which holds the platform in use.
class Messages {
public:
    // The receiver's platform, made on first use.
    static IMessagesPlatform& Instance();
    // The live receiver, made when missing.
    static NativeMessagesEvents& Receiver();
    // The live receiver, or nullptr.
    static NativeMessagesEvents* LiveReceiver() { return _nativeMessagesEvents.get(); }
    // The headless platform when that is the one in use.
    static MessagesPlatformHeadless* Headless();
    // Forgets the platform, so that the next use makes it anew (a window that opened or closed).
    static void Reset();

private:
    static inline engine::Ref<NativeMessagesEvents> _nativeMessagesEvents;
};

}  // namespace NativeMessages
