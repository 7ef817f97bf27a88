/*
 * Builds the list of outfits for one slot of an animal and renders a preview for each. SetUp fills
 * the heading and the empty-slot element, reuses or creates one row per item, and then starts
 * FillPictures, which adds the pictures over the following frames. CameraValues supplies the same
 * view for the empty slot and the items. A paid row calls back into this screen, which equips the
 * item and then runs the action given to SetUp. Disabling the screen stops the filling and
 * releases the previews.
 */
#include "game/animals/KelUIOutfitSelectScreen.h"

#include <stdexcept>

#include "engine/ui/localization.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalOutfitController.h"
#include "game/animals/KelPhotoModeController.h"
#include "game/animals/KelUIOutfitSelectMenuElement.h"
#include "game/animals/KelUIPhotoModeMenu.h"
#include "game/animals/KelUIPhotoModePlaceScreen.h"
#include "game/core/KelGameManager.h"
#include "game/shelter/KelCage.h"
#include "game/ui/KelUIController.h"

namespace {
KelGameManager* gm() { return KelGameManager::instance.get(); }
// Gives null as soon as the animal, its model or the outfit controller is absent, so callers need
// a single test.
KelAnimalOutfitController* OutfitOf(const KelAnimal* animal) {
    return animal && animal->MyModel ? animal->MyModel->MyOutfitController : nullptr;
}
}  // namespace

// A value outside the four slots falls past the switch and throws, as in EmptySlotKey, SlotIcon
// and CameraValues.
const char* KelUIOutfitSelectScreen::HeadingKey(OutfitSlot slot) {
    switch (slot) {
        case OutfitSlot::Hat: return "UI.SELECT_CAP";
        case OutfitSlot::Glasses: return "UI.SELECT_GLASSES";
        case OutfitSlot::Shoes: return "UI.SELECT_SHOES";
        case OutfitSlot::Costume: return "UI.SELECT_COSTUME";
    }
    throw std::invalid_argument("No such outfit slot");
}

const char* KelUIOutfitSelectScreen::EmptySlotKey(OutfitSlot slot) {
    switch (slot) {
        case OutfitSlot::Hat: return "UI.CAP_NO_CAP";
        case OutfitSlot::Glasses: return "UI.GLASSES_NO_GLASSES";
        case OutfitSlot::Shoes: return "UI.SHOES_NO_SHOES";
        case OutfitSlot::Costume: return "UI.COSTUME_NO_COSTUME";
    }
    throw std::invalid_argument("No such outfit slot");
}

// Unlike the other slot lookups, this one does not throw for an unknown slot.
const char* KelUIOutfitSelectScreen::ItemNameKey(OutfitSlot slot) {
    switch (slot) {
        case OutfitSlot::Hat: return "UI.HAT";
        case OutfitSlot::Glasses: return "UI.OUTFIT_GLASSES";
        case OutfitSlot::Shoes: return "UI.OUTFIT_SHOES";
        case OutfitSlot::Costume: return "UI.OUTFIT_COSTUME";
    }
    return "";
}

// Returns a reference to a member of the screen, valid only as long as the screen lives.
const std::string& KelUIOutfitSelectScreen::SlotIcon(OutfitSlot slot) const {
    switch (slot) {
        case OutfitSlot::Hat: return CapSprite;
        case OutfitSlot::Glasses: return GlassesSprite;
        case OutfitSlot::Shoes: return ShoesSprite;
        case OutfitSlot::Costume: return CostumeSprite;
    }
    throw std::invalid_argument("No such outfit slot");
}

void KelUIOutfitSelectScreen::SetLooks(engine::Image* background, engine::Image* title, bool active) {
    if (background) background->setSpriteName(active ? "BuildMenuElementActive" : "BuildMenuElementInactive");
    if (title) title->setSpriteName(active ? "BuildMenuTitleActive" : "BuildMenuTitleInactive");
}

// Picks the offset and yaw in three steps: a sign from the cage's direction, a table from the
// animal's place, and then the entry for the slot. Absent animal, controller or place data falls
// back to the Default table with a negative sign.
void KelUIOutfitSelectScreen::CameraValues(const KelAnimal* animal, OutfitSlot slot, engine::Vector3& offset,
                                           float& yaw) {
    // Mirrors the view for cages facing the other way. A normal cage at yaw 90 gives s = 1, so a
    // hat in the Default table gets offset x 0.45 and yaw -90; at yaw 270 s stays -1 and both
    // signs flip.
    float s = -1;
    if (animal && animal->IsInNormalCage()) {
        float cageYaw = animal->MyCage->transform().eulerAngles().y;
        if (cageYaw <= 180) s = 1;
    }
    const KelUIController* ui = gm() ? gm()->uiController : nullptr;
    const KelUIPhotoModePlaceScreen* place =
        ui && ui->photoModeMenu ? ui->photoModeMenu->PlaceTab : nullptr;
    enum { Default, Clinic, Pen } table = Default;
    // The pen is tested first and so wins over the clinic when both would apply.
    if (place && place->AnimalInCage && animal && animal->IsInAgilityPen())
        table = Pen;
    else if (place && place->AnimalInClinic)
        table = Clinic;
    double baseHeight = 0;
    if (animal && animal->MyModel)
        if (engine::AnimalLocomotion* l = animal->MyModel->MyAnimalController()) baseHeight = l->height();
    // Moves the costume view farther out for tall animals. Without a model or locomotion the
    // height stays 0, which selects 0.7.
    const float k = baseHeight > 0.6 ? 1.3f : 0.7f;
    switch (slot) {
        case OutfitSlot::Shoes: offset = {0.7f * s, 0, 0.1f * s}; yaw = -90 * s; return;
        case OutfitSlot::Hat:
            // The comma joins both assignments under one if, so offset and yaw change together.
            // The table has one value, so exactly one of the three lines takes effect.
            if (table == Default) offset = {0.45f * s, -0.05f, 0}, yaw = -90 * s;
            if (table == Clinic) offset = {0, -0.05f, 0.45f * s}, yaw = -s;
            if (table == Pen) offset = {0.1f - 0.3f * s, -0.05f, -0.4f}, yaw = -s - 40;
            return;
        case OutfitSlot::Glasses:
            // With s = 1 the yaw is 0, with s = -1 it is -180, so the camera turns to the opposite
            // side along with the offset.
            if (table == Default) offset = {0, 0, -0.4f * s}, yaw = 90 * s - 90;
            if (table == Clinic) offset = {0.4f * s, 0, 0}, yaw = -90 * s;
            if (table == Pen) offset = {-0.3f, 0, -0.65f - 0.4f * s}, yaw = s + 50;
            return;
        case OutfitSlot::Costume:
            if (table == Default) offset = {k * s, -0.05f, 0.1f * s}, yaw = -90 * s;
            if (table == Clinic) offset = {0.1f * s, -0.05f, k * s}, yaw = -s;
            // For s = -1 and k = 0.7 this gives x = -0.3 + 0.7 = 0.4, z = -0.6 + 0.1 = -0.5 and
            // yaw -39.
            if (table == Pen) offset = {-0.3f - k * s, -0.05f, -0.6f - 0.1f * s}, yaw = -40 - s;
            return;
    }
    throw std::invalid_argument("No such outfit slot");
}

void KelUIOutfitSelectScreen::SetUp(OutfitSlot slot, KelAnimal* animal, std::function<void()> outfitSelectedAction) {
    KelPhotoModeController* photos = gm() ? gm()->photoModeController : nullptr;
    if (photos) photos->PhotoOutfitSlotMenuOpenedEvent.emit(slot);
    onOutfitSelected = std::move(outfitSelectedAction);
    currentSlot = slot;
    currentAnimal = animal;
    KelAnimalOutfitController* outfit = OutfitOf(animal);
    if (BannerText) BannerText->setText(engine::Localization::get(HeadingKey(slot)));
    if (BannerIcon) BannerIcon->setSpriteName(SlotIcon(slot));
    // Without an outfit controller or a tray only the heading is set and the list is left as it
    // was.
    if (!outfit || !MenuElementsTray) return;
    const std::vector<const KelOutfit*> items = outfit->GetOutfits(slot);
    if (auto* rt = MenuElementsTray->getComponent<engine::RectTransform>()) {
        engine::Vector2 size = rt->sizeDelta();
        // One extra place is counted for the empty-slot element: four items need (360 + 20) * 5 +
        // 150 = 2050.
        size.x = (ElementWidth + spaceBetweenPreviewElements) * static_cast<float>(items.size() + 1) +
                 startPositionOfPreviewContentOffsetX;
        rt->setSizeDelta(size);
    }
    // The empty-slot element.
    engine::Vector3 offset;
    float yaw = 0;
    CameraValues(animal, slot, offset, yaw);
    emptyPreview = outfit->CreateEmptyTexture(slot, offset, engine::Quaternion::fromEuler(0, yaw, 0));
    if (SlotEmptyPreview) {
        SlotEmptyPreview->setSpriteName(emptyPreview ? emptyPreview->name() : std::string());
        SlotEmptyPreview->setTexture(emptyPreview);
    }
    if (SlotEmptyTitleText) SlotEmptyTitleText->setText(engine::Localization::get(EmptySlotKey(slot)));
    if (SlotEmptyDescription) SlotEmptyDescription->setText(engine::Localization::get(EmptySlotKey(slot)));
    if (SlotEmptyTitleIcon) SlotEmptyTitleIcon->setSpriteName(SlotIcon(slot));
    const KelOutfit* worn = outfit->EquippedItem(slot);
    // The empty-slot element can be chosen only while something is worn; with nothing worn it is
    // itself the one in use.
    SetLooks(SlotEmptyBackgroundImageComponent, SlotEmptyTitleImageComponent, worn != nullptr);
    if (SlotEmptyPurchaseButton) SlotEmptyPurchaseButton->setActive(worn != nullptr);
    if (InUseLabel) InUseLabel->setActive(worn == nullptr);

    // The item elements, reused by position.
    menuElements.clear();
    // The callbacks are kept by the rows and may run later, so they hold a Ref that can be tested
    // instead of a bare this.
    engine::Ref<KelUIOutfitSelectScreen> self(this);
    const auto attempted = [self](const KelOutfit* item) {
        KelPhotoModeController* p = gm() ? gm()->photoModeController : nullptr;
        if (p && item) p->PhotoOutfitBuyAttemptedEvent.emit(item->outfitSlot(), item->ID());
    };
    // Runs after the payment. If EquipItem refuses, neither the bought event nor the caller's
    // action follows. The action is copied first because it may set this screen up again and
    // replace onOutfitSelected.
    const auto completed = [self](const KelOutfit* item) {
        if (!self) return;
        KelAnimalOutfitController* o = OutfitOf(self->currentAnimal);
        if (!o || !o->EquipItem(item)) return;
        KelPhotoModeController* p = gm() ? gm()->photoModeController : nullptr;
        if (p) p->PhotoOutfitBoughtEvent.emit(item->outfitSlot(), item->ID());
        if (auto done = self->onOutfitSelected) done();
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
        KelUIOutfitSelectMenuElement* element = nullptr;
        // Child 0 is the empty-slot element, so item i sits at child i + 1, which exists once
        // there are i + 2 children; the first item needs two.
        if (MenuElementsTray->childCount() >= static_cast<int>(i) + 2)
            element = MenuElementsTray->child(static_cast<int>(i) + 1)->getComponent<KelUIOutfitSelectMenuElement>();
        if (!element && elementTemplate) element = elementTemplate(MenuElementsTray);
        if (!element) continue;
        element->gameObject().setName(items[i]->ID());
        // Numbers shown to the player start at 1, and the worn item is the one row set up as
        // inactive.
        element->SetUp(items[i], items[i] != worn, static_cast<int>(i) + 1, SlotIcon(slot), attempted, completed);
        menuElements.push_back(element);
    }
    while (MenuElementsTray->childCount() > static_cast<int>(items.size()) + 1) {
        engine::GameObject* extra = MenuElementsTray->child(static_cast<int>(items.size()) + 1);
        // Detaching makes childCount drop in each pass, which the loop relies on to end. With
        // three items, children 0 to 3 stay and whatever stands at index 4 is removed until none
        // is left.
        extra->setParent(nullptr);
        engine::GameObject::destroy(extra);
    }
    // The tray lays its elements out in a row after its left padding.
    for (int j = 0; j < MenuElementsTray->childCount(); ++j)
        if (auto* rt = MenuElementsTray->child(j)->getComponent<engine::RectTransform>())
            rt->setAnchoredPosition({startPositionOfPreviewContentOffsetX +
                                         (ElementWidth + spaceBetweenPreviewElements) * static_cast<float>(j),
                                     rt->anchoredPosition().y});
    // Started last, because the routine walks the menuElements list filled above.
    filler = startRoutine(FillPictures());
}

// Renders one picture per frame to spread the cost over time. Rows stay transparent until their
// own picture is set.
engine::Routine KelUIOutfitSelectScreen::FillPictures() {
    for (KelUIOutfitSelectMenuElement* e : menuElements)
        if (e->PreviewImage) {
            engine::Color c = e->PreviewImage->color();
            c.a = 0;
            e->PreviewImage->setColor(c);
        }
    co_await engine::nextFrame();
    engine::Vector3 offset;
    float yaw = 0;
    CameraValues(currentAnimal, currentSlot, offset, yaw);
    const auto rotation = engine::Quaternion::fromEuler(0, yaw, 0);
    for (std::size_t i = 0; i < menuElements.size(); ++i) {
        // Looked up again for each row, since the animal or its model may have gone while the
        // routine waited for the next frame.
        KelAnimalOutfitController* outfit = OutfitOf(currentAnimal);
        if (!outfit) co_return;
        std::shared_ptr<engine::Texture2D> picture;
        try {
            picture = outfit->CreateOutfitTexture(menuElements[i]->linkedItem, offset, rotation);
        } catch (const std::exception&) {
            // A failed rendering ends the whole run, so this row and the later ones stay
            // transparent but can still be used.
            co_return;
        }
        menuElements[i]->SetPreview(std::move(picture));
        co_await engine::nextFrame();
    }
}

// Goes through the payment call with a price of 0, and a refusal there still leaves the slot as it
// is. The slot is emptied before the action runs, so the action sees the new state.
void KelUIOutfitSelectScreen::OnEmptyButtonClicked() {
    if (!KelGameManager::PayMoney(0)) return;
    if (KelAnimalOutfitController* outfit = OutfitOf(currentAnimal)) outfit->UnequipItem(currentSlot);
    if (auto done = onOutfitSelected) done();
}

void KelUIOutfitSelectScreen::onDisable() {
    // Stopped before the previews are dropped, or the routine could put a new picture into a row
    // already cleared.
    stopRoutine(filler);
    emptyPreview.reset();
    if (SlotEmptyPreview) {
        SlotEmptyPreview->setSpriteName("");
        SlotEmptyPreview->setTexture(nullptr);
    }
    for (KelUIOutfitSelectMenuElement* e : menuElements)
        if (e) e->DestroyPreview();
}
