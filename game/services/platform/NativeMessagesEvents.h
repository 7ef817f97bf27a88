#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace NativeMessages {

// Receives the pressed button of a dialog; every listener hears exactly one answer and is then let go.
class NativeMessagesEvents : public engine::Component {
public:
    using Handler = std::function<void(int)>;
    static void AddOnDialogPopUpButtonPressed(Handler handler) { handlers_.push_back(std::move(handler)); }
    static void ClearHandlers() { handlers_.clear(); }
    static std::size_t HandlerCount() { return handlers_.size(); }
    // The button's index as decimal text; text that is not a number changes nothing.
    static void OnDialogPopUpCallBack(const std::string& buttonIndex);

private:
    static inline std::vector<Handler> handlers_;
};

}  // namespace NativeMessages
