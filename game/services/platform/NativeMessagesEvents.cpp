/*
 * Collects listeners on the live receiver and hands them the index of the pressed button, parsed
 * from text, after which they are forgotten.
 */
#include "game/services/platform/NativeMessagesEvents.h"

#include <charconv>

#include "game/services/platform/Messages.h"

namespace NativeMessages {

void NativeMessagesEvents::AddOnDialogPopUpButtonPressed(Handler handler) {
    Messages::Receiver().handlers_.push_back(std::move(handler));
}

std::size_t NativeMessagesEvents::HandlerCount() {
    const NativeMessagesEvents* receiver = Messages::LiveReceiver();
    return receiver ? receiver->handlers_.size() : 0;
}

void NativeMessagesEvents::OnDialogPopUpCallBack(const std::string& buttonIndex) {
    NativeMessagesEvents* receiver = Messages::LiveReceiver();
    int index = 0;
    const char* end = buttonIndex.data() + buttonIndex.size();
    const auto [ptr, ec] = std::from_chars(buttonIndex.data(), end, index);
    if (!receiver || receiver->handlers_.empty() || ec != std::errc() || ptr != end) return;
    // Moved out before the first call, so a listener that registers again from inside its handler
    // waits for the next answer instead of joining this round.
    const std::vector<Handler> heard = std::move(receiver->handlers_);
    receiver->handlers_.clear();
    for (const Handler& h : heard)
        if (h) h(index);
}

}  // namespace NativeMessages
