#include "game/economy/EconomyUIBuilder.h"

#include <vector>

#include "game/core/KelGameManager.h"
#include "game/economy/KelMessageController.h"
#include "game/ui/KelUIController.h"
#include "game/ui/UIBuildKit.h"

using engine::GameObject;
using namespace uikit;

namespace {

std::vector<KelMessage> advisorMessages() {
    return {
        {Message::HelpAnimal, "UI.HELPANIMALTITLE", "UI.HELPANIMALMESSAGE", Character::ShelterWoman, "RibbonRed"},
        {Message::ReadyForAdoption, "UI.READYFORADOPTIONTITLE", "UI.READYFORADOPTIONMESSAGE", Character::OfficeLady,
         "RibbonGreen"},
        {Message::UpgradeShelter, "UI.UPGRADESHELTERTITLE", "UI.UPGRADESHELTERMESSAGE", Character::ConstructionWorker,
         "RibbonBlue"},
        {Message::RateGame, "UI.RATEGAMETITLE", "UI.RATEGAMEMESSAGE", Character::ShelterWoman, "RibbonGold"},
    };
}

}  // namespace

void EconomyUIBuilder::BuildCanvas(GameObject*, const std::string&, KelUIController&) {}

void EconomyUIBuilder::Build(KelGameManager& gm) {
    if (gm.messageController) gm.messageController->messages = advisorMessages();
}
