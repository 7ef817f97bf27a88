#include "game/services/platform/NativeMessagesEvents.h"

#include <charconv>

namespace NativeMessages {

void NativeMessagesEvents::OnDialogPopUpCallBack(const std::string& buttonIndex) {
    int index = 0;
    const char* end = buttonIndex.data() + buttonIndex.size();
    const auto [ptr, ec] = std::from_chars(buttonIndex.data(), end, index);
    if (handlers_.empty() || ec != std::errc() || ptr != end) return;
    const std::vector<Handler> heard = std::move(handlers_);
    handlers_.clear();
    for (const Handler& h : heard)
        if (h) h(index);
}

}  // namespace NativeMessages
