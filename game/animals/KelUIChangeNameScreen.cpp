/*
 * Runs the rename box from opening to payment. ShowScreen keeps the animal and fills the input;
 * confirming cleans the name, takes the coins, renames and closes, in that order, so an unusable
 * name or a failed payment leaves the box open and the animal unchanged.
 */
#include "game/animals/KelUIChangeNameScreen.h"

#include "engine/ui/ui_controls.h"
#include "game/animals/KelAnimal.h"
#include "game/core/KelGameManager.h"
#include "game/ui/KelUIController.h"

namespace {
KelUIController* ui() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm ? gm->uiController : nullptr;
}
}  // namespace

void KelUIChangeNameScreen::ShowScreen(KelAnimal* animal) {
    gameObject().setActive(true);
    currentAnimal = animal;
    if (nameInputField) nameInputField->setTextWithoutNotify(animal ? animal->Name() : std::string());
    inputFocused_ = true;
}

void KelUIChangeNameScreen::HideScreen() {
    if (KelUIController* c = ui()) c->HideChangeNameScreen();
    inputFocused_ = false;
    gameObject().setActive(false);
}

void KelUIChangeNameScreen::OnCancelButtonClicked() {
    // The empty test matters: an unset word would equal an empty input, and cancelling would then
    // pay out.
    if (nameInputField && !cheatWord.empty() && nameInputField->text() == cheatWord) {
        KelGameManager::AddGoldCoins(CheatReward, true, true);
        KelGameManager::AddMoney(CheatReward);
    }
    HideScreen();
}

std::optional<std::string> KelUIChangeNameScreen::CleanName(const std::string& typed) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    std::size_t begin = 0, end = typed.size();
    while (begin < end && blank(typed[begin])) ++begin;
    while (end > begin && blank(typed[end - 1])) --end;
    std::string name;
    std::size_t characters = 0;
    for (std::size_t i = begin; i < end; ++i) {
        // Where char is signed, bytes from 0x80 up would be negative and pass the test for less
        // than 0x20, dropping accented letters.
        const auto byte = static_cast<unsigned char>(typed[i]);
        const bool starts = (byte & 0xC0) != 0x80;  // not a UTF-8 continuation byte
        // Breaking at the 21st starting byte never splits a multi-byte character. A cut after 19
        // letters and a space leaves that space at the end, hence the second trim.
        if (starts && ++characters > MaxNameLength) break;
        if (byte < 0x20 || byte == 0x7F) continue;  // no control characters inside a name
        name += typed[i];
    }
    while (!name.empty() && blank(name.back())) name.pop_back();
    if (name.empty()) return std::nullopt;
    return name;
}

void KelUIChangeNameScreen::OnConfirmButtonClicked() {
    const std::optional<std::string> name = CleanName(nameInputField ? nameInputField->text() : std::string());
    if (!name) return;  // nothing to name the animal: no charge
    if (!KelGameManager::PayGoldCoins(RenamePrice, true)) return;
    KelAnimal* animal = currentAnimal;
    if (animal) animal->SetName(*name);
    HideScreen();
    if (KelUIController* c = ui()) c->ReturnToAnimalDetailsMenu(animal);
}
