/*
 * Routes message boxes to a platform object held by a receiver component, and supplies a platform
 * without a window that keeps one open dialog at a time. Instance finds or makes the receiver,
 * then has the factory make its platform. An answer closes the dialog and travels through
 * NativeMessagesEvents to the waiting listeners.
 */
#include "game/services/platform/Messages.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "game/services/platform/NativeMessagesEvents.h"

namespace NativeMessages {

void MessagesPlatformHeadless::ShowDialog(const std::string& title, const std::string& message,
                                          const std::string& yes, const std::string& no) {
    open_ = OpenDialog{title, message, {yes, no}};
    engine::Log::info("Dialog \"" + title + "\": " + message + " [" + yes + "] [" + no + "]");
}

void MessagesPlatformHeadless::ShowMessage(const std::string& title, const std::string& message,
                                           const std::string& ok) {
    open_ = OpenDialog{title, message, {ok}};
    engine::Log::info("Message \"" + title + "\": " + message + " [" + ok + "]");
}

bool MessagesPlatformHeadless::Answer(const std::string& button) {
    if (!open_) return false;
    int index = -1;
    // With the buttons "Yes" and "No", both "No" and "1" give index 1. The search runs to the end,
    // so of two equal labels the later one wins.
    for (std::size_t i = 0; i < open_->buttons.size(); ++i)
        if (open_->buttons[i] == button || std::to_string(i) == button) index = static_cast<int>(i);
    if (index < 0) return false;
    // Closed before the listeners run, so a dialog that one of them opens is not wiped afterwards.
    open_.reset();
    NativeMessagesEvents::OnDialogPopUpCallBack(std::to_string(index));
    return true;
}

std::unique_ptr<IMessagesPlatform> MessagesPlatformFactory::Create() {
    if (make_)
        if (auto p = make_()) return p;
    return std::make_unique<MessagesPlatformHeadless>();
}

NativeMessagesEvents& Messages::Receiver() {
    if (NativeMessagesEvents* live = _nativeMessagesEvents.get()) return *live;
    // Looking through the scene first reuses a receiver that already exists instead of adding a
    // second.
    NativeMessagesEvents* receiver = engine::SceneManager::findObjectOfType<NativeMessagesEvents>(true);
    if (!receiver) receiver = engine::GameObject::create("NativeMessages")->addComponent<NativeMessagesEvents>();
    _nativeMessagesEvents = receiver;
    return *receiver;
}

IMessagesPlatform& Messages::Instance() {
    NativeMessagesEvents& receiver = Receiver();
    if (!receiver._messagesPlatform) receiver._messagesPlatform = MessagesPlatformFactory::Create();
    return *receiver._messagesPlatform;
}

// Creates nothing: the result is also nullptr while no platform has been made yet.
MessagesPlatformHeadless* Messages::Headless() {
    const NativeMessagesEvents* receiver = LiveReceiver();
    return receiver ? dynamic_cast<MessagesPlatformHeadless*>(receiver->_messagesPlatform.get()) : nullptr;
}

void Messages::Reset() {
    if (NativeMessagesEvents* receiver = LiveReceiver()) receiver->_messagesPlatform.reset();
}

}  // namespace NativeMessages
