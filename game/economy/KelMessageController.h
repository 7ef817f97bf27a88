#pragma once
#include <utility>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/scene/object.h"
#include "game/economy/KelMessage.h"

class KelAnimal;
class KelMessageControllerDatabaseLinking;

// Chooses the advisor message that fits the moment after a reward, spaces the
// help and adoption messages five minutes apart and remembers whether the
// player rated the game.
class KelMessageController : public engine::Component {
public:
    static constexpr float _timeForRateGameMessageToAppear = 600.f;
    static constexpr int _messageDelayMinutes = 5;
    static constexpr unsigned upgradeMoneyThreshold = 1501;

    std::vector<KelMessage> messages;
    bool upgraddeAvailableShown = false;
    bool rateMessageAlreadeShown = false;
    bool alreadyRated = false;
    KelMessageControllerDatabaseLinking* databaseLinking = nullptr;
    engine::DateTime nextMessageAt;

    // The first authored message of that kind, or nullptr.
    const KelMessage* GetMessage(::Message m) const;
    // The animal the message is about (or none) and the message; Null for no message.
    std::pair<KelAnimal*, ::Message> CheckForMessageCondidtions(KelAnimal* animal);
    // The player accepted rating the game: remembered and saved.
    void RateGame();
    void AssignFromLoadData(bool rated) { alreadyRated = rated; }
    void SaveData();

protected:
    void start() override;

private:
    std::pair<KelAnimal*, ::Message> UpgradeOrHelp();
};
