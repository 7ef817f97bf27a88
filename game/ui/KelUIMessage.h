/*
 * Declares the advisor popup: scene references for its texts, characters and confirm buttons, plus
 * the animal and message kind kept from SetUp until the player answers.
 */
#pragma once
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "game/economy/KelMessage.h"

namespace engine {
class TextLabel;
class Image;
}
class KelAnimal;

// The advisor's message popup.
class KelUIMessage : public engine::Component {
public:
    engine::TextLabel* TitleText = nullptr;
    engine::TextLabel* MessageText = nullptr;
    engine::GameObject* StandartConfirmButton = nullptr;
    engine::GameObject* UpgradeConfirmButton = nullptr;
    engine::GameObject* RateConfirmButton = nullptr;
    engine::GameObject* ShelterLadeCharacter = nullptr;
    engine::GameObject* PolicewomanCharacter = nullptr;
    engine::GameObject* ConstructionWorkerCharacter = nullptr;
    engine::GameObject* OfficeLady = nullptr;
    engine::Image* TitleRibbon = nullptr;

    // May be empty for a message that is not about one animal; the yes button reads it long after
    // SetUp has returned.
    engine::Ref<KelAnimal> currentAnimal;
    ::Message m = ::Message::Null;

    void SetUp(KelAnimal* a, const KelMessage& message);
    // Reads currentAnimal for the name placeholder, so that has to be set before this is called.
    void SetUpMessageAndTitle(const std::string& titleTextLocalizationKey, const std::string& messageTextLocalizationKey);
    void SetUpCharacter(::Character character);
    void SetUpConfirmButton(::Message message);
    void OnNotNowButtonClicked();
    void OnYesButtonClicked();

protected:
    void onDisable() override;
};
