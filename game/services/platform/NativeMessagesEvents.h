#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "game/services/platform/IMessagesPlatform.h"

namespace NativeMessages {

class Messages;

// The receiver object "NativeMessages": receives the pressed button of a dialog, and every listener hears exactly
// one answer and is then let go. It also holds the platform the dialogs are shown on, so that a dialog left open and
// its listeners end with the game's scenes.
class NativeMessagesEvents : public engine::Component {
public:
    using Handler = std::function<void(int)>;
    // Adds a listener for the next answer, to the receiver (made when missing).
    static void AddOnDialogPopUpButtonPressed(Handler handler);
    // The listeners waiting on the live receiver (0 while there is none).
    static std::size_t HandlerCount();
    // The button's index as decimal text, for the live receiver's listeners; text that is not a number changes
    // nothing.
    static void OnDialogPopUpCallBack(const std::string& buttonIndex);

private:
    friend class Messages;
    std::vector<Handler> handlers_;
    // The platform in use; made by `Messages::Instance` on first use.
    std::unique_ptr<IMessagesPlatform> _messagesPlatform;
};

}  // namespace NativeMessages
