/*
 * Puts one tutorial step on screen, as a panel with an OK button or as a box pointing at a copy of
 * an interface element. Show clears what the last step left; a Box step goes on through StartBox,
 * which works out the box's offset, to BoxRoutine, which makes the copy, wires its buttons and
 * keeps copy and box in place frame by frame. Both kinds end with Hide, then Complete, which
 * reports to the tutorial controller. The flag shouldBeActive keeps the routine's last loop
 * running and tells onDisable whether Hide or something else switched the overlay off.
 */
#include "game/tutorial/KelUITutorial.h"

#include <algorithm>
#include <vector>

#include "engine/core/screen.h"
#include "engine/scene/input.h"
#include "engine/scene/tween.h"
#include "engine/ui/localization.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_graphics.h"
#include "game/core/KelDevMenu.h"
#include "game/core/KelGameManager.h"
#include "game/core/KelLogger.h"
#include "game/core/KelUIOptionsMenu.h"
#include "game/tutorial/KelTutorialController.h"
#include "game/ui/KelUIController.h"
#include "game/ui/UIElement.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {
KelGameManager* manager() { return KelGameManager::instance.get(); }

// An empty string counts as blank too, since the search then finds nothing.
bool blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

RectTransform* rectOf(GameObject* o) { return o ? o->getComponent<RectTransform>() : nullptr; }
}  // namespace

// ---- arithmetic ----

Vector2 KelUITutorial::BoxOffsetFor(TutorialBoxArrowPosition position, Vector2 o, float halfW, float halfH) {
    // Adding the half sizes of box and element makes their edges meet before the authored offset
    // is applied. With a 400 x 200 box, a 200 x 100 element and 100 canvas units per unit, halfW
    // is 3 and halfH is 1.5, so Bottom with an offset of (0, 0.2) gives (0, 1.7).
    switch (position) {
        case TutorialBoxArrowPosition::Bottom:
        case TutorialBoxArrowPosition::MultipleBottom: return {o.x, halfH + o.y};
        // Left takes a further 1.3 units off: with halfW 3 and no authored offset, x is 1.7.
        case TutorialBoxArrowPosition::Left: return {halfW + o.x - 1.3f, o.y};
        case TutorialBoxArrowPosition::Right: return {o.x - halfW, o.y};
        case TutorialBoxArrowPosition::Top: return {o.x, o.y - halfH};
    }
    // Reached only by a value outside the enumeration; the authored offset is then used as it
    // stands.
    return o;
}

float KelUITutorial::AspectRatioDivisor(int screenWidth, int screenHeight) {
    // Taking the longer side over the shorter gives portrait and landscape the same divisor.
    const float longer = static_cast<float>(std::max(screenWidth, screenHeight));
    const float shorter = static_cast<float>(std::min(screenWidth, screenHeight));
    // Avoids a division by zero on a screen without size.
    if (shorter <= 0) return 1.f;
    const float r = longer / shorter;
    // For example, 1024 x 768 gives 1.33 and so 1.6, 1920 x 1080 gives 1.78 and so 1.2, and 2400 x
    // 1080 gives 2.22 and so 1.
    if (r < 1.4f) return 1.6f;
    if (r < 2.0f) return 1.2f;
    return 1.f;
}

float KelUITutorial::PushInsideX(float bXMin, float bWidth, float a, float width, float p) {
    const float half = width / 2.f;
    // The left edge is tested first, so a background wider than the canvas that sticks out on both
    // sides is lined up on the left.
    if (bXMin + a < -half) return (-half - bXMin - a) / p;
    // With xMin -200, width 400, the box at 900 and a canvas of 1920, the right edge lies at 1100,
    // past 960; the result is (960 - 400 + 200 - 900) / 100 = -1.4 units.
    if (bWidth + bXMin + a > half) return (half - bWidth - bXMin - a) / p;
    return 0.f;
}

// ---- showing ----

GameObject* KelUITutorial::CharacterGroup() const {
    // The group that is moved, turned and animated is taken to be the parent of this one person,
    // so the other speakers have to share that parent to move with it.
    return ShelterLadyTutorialPerson ? ShelterLadyTutorialPerson->parent() : nullptr;
}

// Only the address of the step is kept, so the step must outlive its display, including the
// delayed routine and the later call to Complete.
void KelUITutorial::Show(const KelTutorialStep& step) {
    GameObject* group = CharacterGroup();
    RectTransform* groupRect = rectOf(group);
    // 1. The two sides, from where the group was laid out.
    if (!leftCharacterPosition && groupRect) {
        // Read on the first showing only, because the group is moved further down and a later
        // reading could return the mirrored place. A laid-out x of -600 gives -600 for the left
        // and 600 for the right; y becomes 0 for both.
        const float x = groupRect->anchoredPosition().x;
        leftCharacterPosition = Vector2{x, 0};
        rightCharacterPosition = Vector2{-x, 0};
    }
    // 2.
    currentlyShownTutorial = &step;
    shouldBeActive = true;
    // 3. The speakers.
    for (GameObject* person : {ShelterLadyTutorialPerson, PoliceWomanTutorialPerson, OfficeLadyTutorialPerson,
                               ConstructionWorkerTutorialPerson})
        if (person) person->setActive(false);
    // Without the entrance animation, the element is disabled and its running routines and tweens
    // are stopped, so that nothing goes on moving the group after it is placed below.
    if (auto* element = group ? group->getComponent<BUI::UIElement>() : nullptr) {
        const bool animate = !step.DisableCharacterInAnimation();
        element->setEnabled(animate);
        element->EnableAnimationsIn = animate;
        if (!animate) {
            element->stopAllRoutines();
            engine::Tweens::kill(group);
        }
    }
    // 4. The side.
    if (groupRect && leftCharacterPosition) {
        // The half turn about the vertical axis mirrors the group, so a speaker on the right faces
        // the other way.
        const bool right = step.CharacterPostion() == TutorialCharacterPosition::Right;
        groupRect->setAnchoredPosition(right ? *rightCharacterPosition : *leftCharacterPosition);
        group->transform().setLocalEulerAngles({0, right ? 180.f : 0.f, 0});
    }
    // 5.
    switch (step.GetCharacter()) {
        case Character::ShelterWoman: if (ShelterLadyTutorialPerson) ShelterLadyTutorialPerson->setActive(true); break;
        case Character::Policewoman: if (PoliceWomanTutorialPerson) PoliceWomanTutorialPerson->setActive(true); break;
        case Character::OfficeLady: if (OfficeLadyTutorialPerson) OfficeLadyTutorialPerson->setActive(true); break;
        case Character::ConstructionWorker:
            if (ConstructionWorkerTutorialPerson) ConstructionWorkerTutorialPerson->setActive(true);
            break;
        case Character::None: break;
    }
    // 6.
    if (BoxTutorial) BoxTutorial->setActive(false);
    if (FrameTutorial) FrameTutorial->setActive(false);
    // A copy left by a step that was replaced without Hide is removed here.
    if (uiElementToInteractWith) GameObject::destroy(uiElementToInteractWith);
    uiElementToInteractWith = nullptr;
    // Ends a BoxRoutine still running for the previous step; otherwise two routines would work on
    // the same copy, box and background.
    stopAllRoutines();
    if (step.Type() == TutorialType::Frame) {
        // 7.
        if (group) group->setActive(true);
        if (FrameTutorial) FrameTutorial->setActive(true);
        LocalizeTexts();
        gameObject().setActive(true);
        return;
    }
    StartBox();
}

// Needs currentlyShownTutorial to be set; Show assigns it and ShowAgain checks it before calling.
void KelUITutorial::StartBox() {
    const KelTutorialStep& step = *currentlyShownTutorial;
    // 2.1
    if (GameObject* group = CharacterGroup()) group->setActive(false);
    // Clear at first, so that the fade in BoxRoutine starts from nothing.
    if (Background) Background->setColor(engine::Color(0, 0, 0, 0));
    // 2.2
    LocalizeTexts();
    // 2.3
    const float p = PixelsPerUnit;
    RectTransform* boxRect = rectOf(BoxTutorial);
    // The element is looked up here only for its size. If it is missing, the size counts as zero,
    // and BoxRoutine deals with the absence after the delay.
    RectTransform* elementRect = rectOf(step.UIElementToInteract());
    const Vector2 boxSize = boxRect ? boxRect->rect().size() : Vector2{0, 0};
    const Vector2 elementSize = elementRect ? elementRect->rect().size() : Vector2{0, 0};
    // Half of both sizes together, turned from canvas units into the units of the step offsets.
    const float halfW = (boxSize.x + elementSize.x) / 2.f / p;
    const float halfH = (boxSize.y + elementSize.y) / 2.f / p;
    // 2.4
    for (GameObject* a : {LeftBoxArrow, RightBoxArrow, BottomBoxArrow, TopBoxArrow, MultipleBottomBoxArrow})
        if (a) a->setActive(false);
    switch (step.GetTutorialBoxArrowPosition()) {
        case TutorialBoxArrowPosition::Bottom: arrow = BottomBoxArrow; break;
        case TutorialBoxArrowPosition::Left: arrow = LeftBoxArrow; break;
        case TutorialBoxArrowPosition::Right: arrow = RightBoxArrow; break;
        case TutorialBoxArrowPosition::MultipleBottom: arrow = MultipleBottomBoxArrow; break;
        case TutorialBoxArrowPosition::Top: arrow = TopBoxArrow; break;
    }
    const Vector2 offset = BoxOffsetFor(step.GetTutorialBoxArrowPosition(), step.TutorialBoxOffset(), halfW, halfH);
    // 2.5
    boxOffset = Vector3{offset.x, offset.y, 0} / AspectRatioDivisor(engine::Screen::width(), engine::Screen::height());
    // 2.6
    if (arrow) arrow->setActive(true);
    gameObject().setActive(true);
    startRoutine(BoxRoutine());
}

// Runs in stages: wait, copy the element, wire the buttons, fade in, bring on speaker and box,
// then follow the element until shouldBeActive is cleared.
engine::Routine KelUITutorial::BoxRoutine() {
    const KelTutorialStep* step = currentlyShownTutorial;
    GameObject* group = CharacterGroup();
    // Remembered before the wait and put back once the group is active again, just ahead of its
    // entrance.
    const Vector3 groupPosition = group ? group->transform().position() : Vector3{0, 0, 0};
    // An authored delay of 1 second means 1.5 seconds before the copy appears.
    co_await engine::waitSeconds(step->TutorialDelay() + FadeSeconds);

    // Looked up again after the wait, since the interface may have changed meanwhile.
    GameObject* real = step->UIElementToInteract();
    if (!real || !HolderForInteractableUIElements) {
        // Nothing to press: the step is passed over rather than leaving the player stuck.
        KelLogger::LogError("Tutorial step without its element: " + step->ToString());
        // Hide comes first here as well, so that completing the step cannot have its effects on
        // the overlay undone.
        Hide();
        Complete();
        co_return;
    }
    realElement = real;
    uiElementToInteractWith = CopyElement(real, HolderForInteractableUIElements, true);

    // The authored element is nudged by the step's offset.
    const Vector2 nudge = step->OffsetUIElementPosition();
    // This moves the real element, not the copy; the copy takes up the new place through
    // FollowRealElement below. Where a child is named, its parent is moved and the child goes with
    // it.
    if (nudge.x != 0 || nudge.y != 0) {
        GameObject* authored = step->OptionalNameForUIElementChild().empty() ? real : step->AuthoredElement();
        if (RectTransform* r = rectOf(authored)) {
            const float sx = authored->transform().localScale().x;
            const float sy = gameObject().transform().localScale().y;
            r->setAnchoredPosition(r->anchoredPosition() +
                                   Vector2{sx != 0 ? nudge.x * PixelsPerUnit / sx : 0, sy != 0 ? nudge.y * PixelsPerUnit / sy : 0});
        }
    }
    FollowRealElement(real);

    // The copy's buttons hand the press on.
    const auto copies = uiElementToInteractWith->getComponentsInChildren<engine::Button>(true);
    const auto reals = real->getComponentsInChildren<engine::Button>(true);
    const bool own = step->GetTutorialBoxArrowPosition() == TutorialBoxArrowPosition::MultipleBottom;
    for (std::size_t i = 0; i < copies.size(); ++i) {
        // With MultipleBottom each copied button presses its own counterpart. Otherwise every
        // copied button presses the first real one, so a press anywhere on the copy has the same
        // effect.
        engine::Button* target = own ? (i < reals.size() ? reals[i] : nullptr) : (reals.empty() ? nullptr : reals.front());
        // Both references are checked when the press comes, as the overlay or the real button may
        // be gone by then. With no real button left, the step still completes.
        engine::Ref<engine::Button> pressed(target);
        engine::Ref<KelUITutorial> self(this);
        copies[i]->onClick().disconnectAll();
        copies[i]->onClick().connect([self, pressed] {
            if (!self) return;
            self->OnTutorialUIElementClicked([pressed] {
                if (pressed) pressed->click();
            });
        });
    }

    // The fade.
    float t = 0;
    // The opacity reaches its full value as t reaches half a second: at t = 0.25 the factor is 0.5
    // and the alpha about 0.34.
    while (t <= FadeSeconds) {
        if (Background) Background->setColor(engine::Color(0, 0, 0, std::clamp(2.f * t, 0.f, 1.f) * BackgroundAlpha));
        t += KelGameManager::DeltaTime;
        // If the real element has been destroyed, the copy stays where it was last put.
        if (GameObject* r = realElement.get()) FollowRealElement(r);
        co_await engine::nextFrame();
    }
    // The last pass of the loop can fall short of half a second, so the final alpha is set
    // outright.
    if (Background) Background->setColor(engine::Color(0, 0, 0, BackgroundAlpha));
    if (group) {
        group->setActive(true);
        group->transform().setPosition(groupPosition);
        if (auto* element = group->getComponent<BUI::UIElement>()) {
            // The position has to be restored before this, because the anchored position read here
            // is handed over as the initial one for the animation.
            if (RectTransform* r = rectOf(group)) element->OvverrideInitialAnchoredPosition(r->anchoredPosition());
            // Skipped when Show disabled the element for a step without an entrance animation.
            if (element->isActiveAndEnabled()) element->startRoutine(element->AnimateIn());
        }
    }
    // Done while the box is still hidden, so that it appears in its corrected place.
    PushBoxInside();
    if (BoxTutorial) BoxTutorial->setActive(true);

    // Runs each frame because the real element may move, for instance in a scrolling list; Hide
    // ends it by clearing the flag.
    while (shouldBeActive) {
        if (GameObject* r = realElement.get()) FollowRealElement(r);
        PlaceBox();
        co_await engine::nextFrame();
    }
}

Vector2 KelUITutorial::FromCentre(GameObject* element) const {
    RectTransform* r = rectOf(element);
    RectTransform* own = rectOf(const_cast<GameObject*>(&gameObject()));
    // Without a rectangle on either side the element is treated as lying at the overlay's centre.
    if (!r || !own) return {0, 0};
    // An element centred at (1500, 300) under an overlay centred at (960, 540) gives (540, -240),
    // which fits the centre anchors CopyElement gives the root copy.
    return r->canvasRect().center() - own->canvasRect().center();
}

void KelUITutorial::FollowRealElement(GameObject* real) {
    GameObject* copy = uiElementToInteractWith;
    RectTransform* copyRect = rectOf(copy);
    // Also covers the case that there is no copy at the moment.
    if (!copyRect) return;
    copyRect->setAnchoredPosition(FromCentre(real));
    // The two hang under different parents, so their scales are compared as seen in the whole
    // hierarchy. With a copy of local scale 1 that appears at 0.5 and a real element at 0.8, the
    // new local scale is 1 + 0.3 / 0.5 = 1.6, which appears as 0.8. Equal scales leave it
    // unchanged.
    const Vector3 realScale = real->transform().lossyScale();
    const Vector3 copyScale = copy->transform().lossyScale();
    if (copyScale.x != 0)
        copy->transform().setLocalScale(copy->transform().localScale() + (realScale - copyScale) / copyScale.x);
}

void KelUITutorial::PlaceBox() {
    RectTransform* boxRect = rectOf(BoxTutorial);
    RectTransform* copyRect = rectOf(uiElementToInteractWith);
    if (!boxRect || !copyRect) return;
    // The box is placed relative to the copy, so an offset of 1.7 units keeps it 170 canvas units
    // away wherever the copy goes.
    boxRect->setAnchoredPosition(copyRect->anchoredPosition() + Vector2{boxOffset.x, boxOffset.y} * PixelsPerUnit);
}

void KelUITutorial::PushBoxInside() {
    // The box must be placed first, because the correction is measured from its current x.
    PlaceBox();
    RectTransform* boxRect = rectOf(BoxTutorial);
    GameObject* background = BoxTutorial ? BoxTutorial->find("BoxBackground") : nullptr;
    RectTransform* b = rectOf(background);
    if (!boxRect || !b) return;
    const engine::Rect r = b->rect();
    // The correction goes into boxOffset, not just the position, so the later PlaceBox calls keep
    // it. Only x is corrected.
    boxOffset.x += PushInsideX(r.xMin(), r.width, boxRect->anchoredPosition().x, ReferenceWidth, PixelsPerUnit);
    PlaceBox();
}

// ---- the copy ----

GameObject* KelUITutorial::CopyElement(GameObject* source, GameObject* parent, bool root) {
    // Builds a new object with just the parts handled below and then recurses into the children;
    // other components of the source are not carried over.
    GameObject* copy = GameObject::create(source->name(), parent);
    auto* rect = copy->addComponent<RectTransform>();
    if (RectTransform* from = rectOf(source)) {
        if (root) {
            // Placed from the overlay's centre; follows the real element every frame.
            rect->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rect->setPivot({0.5f, 0.5f});
            // With both anchors on one point the size delta is the size itself, so the measured
            // size is used, however the source was stretched by its own anchors.
            rect->setSizeDelta(from->rect().size());
        } else {
            rect->setAnchors(from->anchorMin(), from->anchorMax());
            rect->setPivot(from->pivot());
            rect->setAnchoredPosition(from->anchoredPosition());
            rect->setSizeDelta(from->sizeDelta());
        }
    }
    // The root's scale is left to FollowRealElement, which matches it to the real element.
    if (!root) copy->transform().setLocalScale(source->transform().localScale());
    if (auto* image = source->getComponent<engine::Image>()) {
        auto* to = copy->addComponent<engine::Image>();
        to->setSpriteName(image->spriteName());
        to->setTexture(image->texture());
        to->setColor(image->color());
        to->setRaycastTarget(image->raycastTarget());
        to->setImageType(image->imageType());
        to->setFillAmount(image->fillAmount());
        to->setFillMethod(image->fillMethod());
        to->setFillOrigin(image->fillOrigin());
        to->setPreserveAspect(image->preserveAspect());
    }
    if (auto* text = source->getComponent<engine::TextLabel>()) {
        auto* to = copy->addComponent<engine::TextLabel>();
        to->setText(text->text());
        to->setFontSize(text->fontSize());
        to->setAlignment(text->alignment());
        to->setColor(text->color());
        // The key goes along with the text, so the copied label stays tied to its localization
        // entry.
        if (auto* key = source->getComponent<engine::LocalizedText>()) copy->addComponent<engine::LocalizedText>(key->key());
    }
    // Only the interactable state is copied; BoxRoutine connects the click.
    if (auto* button = source->getComponent<engine::Button>()) copy->addComponent<engine::Button>()->setInteractable(button->interactable());
    for (GameObject* child : source->children()) CopyElement(child, copy, false);
    // The root is shown even if its source is inactive, while children keep their own state.
    copy->setActive(root || source->activeSelf());
    return copy;
}

// ---- finishing ----

void KelUITutorial::Hide() {
    // Must be cleared before the object is switched off, or onDisable would take this for an
    // outside interruption and start ShowAgain.
    shouldBeActive = false;
    gameObject().setActive(false);
    if (HolderForInteractableUIElements)
        for (GameObject* child : HolderForInteractableUIElements->children()) {
            // Detached first, so the holder no longer has the copy as a child even if the
            // destruction takes effect later.
            child->setParent(nullptr);
            GameObject::destroy(child);
        }
    uiElementToInteractWith = nullptr;
}

void KelUITutorial::Complete() {
    KelGameManager* gm = manager();
    // Works after Hide because Hide leaves currentlyShownTutorial in place.
    if (gm && gm->tutorialController && currentlyShownTutorial) gm->tutorialController->CompleteTutorial(*currentlyShownTutorial);
}

void KelUITutorial::OnOkButtonClicked() {
    // Hiding comes first: if completing the step leads to another Show, a later Hide would take
    // down the new step.
    Hide();
    Complete();
}

void KelUITutorial::OnTutorialUIElementClicked(const std::function<void()>& pressReal) {
    // Read before anything else, since completing the step may replace the current one.
    const bool continueNext = currentlyShownTutorial && currentlyShownTutorial->ContinueForNextStep();
    Hide();
    if (continueNext) {
        // The order decides whether the real button acts before or after the step counts as
        // completed. Hide has already removed the copy, but pressReal holds its own reference to
        // the real button.
        if (pressReal) pressReal();
        Complete();
    } else {
        Complete();
        if (pressReal) pressReal();
    }
}

// ---- staying on screen ----

void KelUITutorial::start() {
    // A language chosen while a step shows rewrites its texts, as it does every other label.
    if (!languageListener_.connected()) languageListener_ = engine::Localization::onLanguageChanged([this] { LocalizeTexts(); });
}

void KelUITutorial::LocalizeTexts() {
    // A language change can arrive before any step has been shown.
    if (!currentlyShownTutorial) return;
    const KelTutorialStep& step = *currentlyShownTutorial;
    // A blank key gives a box without text instead of a lookup; the Frame texts are looked up
    // without this test.
    const auto textOf = [](const std::string& key) { return blank(key) ? std::string() : engine::Localization::get(key); };
    if (step.Type() == TutorialType::Frame) {
        if (FrameTutorialTitleText) FrameTutorialTitleText->setText(engine::Localization::get(step.TitleSerializationKey()));
        if (FrameTutorialContentText) FrameTutorialContentText->setText(engine::Localization::get(step.TextSerializationKey()));
    } else if (BoxTutorial) {
        // The search includes inactive objects because StartBox calls this while the box is still
        // hidden.
        if (auto* text = BoxTutorial->getComponentInChildren<engine::TextLabel>(true)) text->setText(textOf(step.TextSerializationKey()));
    }
}

void KelUITutorial::onDisable() {
    KelGameManager* gm = manager();
    // If the flag is still set, the overlay was switched off by something other than Hide. Nothing
    // is restarted while the manager itself is being destroyed.
    if (!shouldBeActive || !gm || gm->destroyPending()) return;
    // Run on the manager because this object is inactive at this point.
    gm->startRoutine(ShowAgain(engine::Ref<KelUITutorial>(this)));
}

engine::Routine KelUITutorial::ShowAgain(engine::Ref<KelUITutorial> overlay) {
    co_await engine::endOfFrame();
    KelUITutorial* o = overlay.get();
    // Everything is checked again after the wait: the overlay may have been destroyed, hidden
    // properly or switched on in the meantime.
    if (!o || !o->shouldBeActive || o->gameObject().activeSelf()) co_return;
    o->gameObject().setActive(true);
    // A Frame step only needs the object active again, while a Box step starts over with its
    // delay, copy and fade.
    if (o->currentlyShownTutorial && o->currentlyShownTutorial->Type() == TutorialType::Box) {
        if (o->uiElementToInteractWith) GameObject::destroy(o->uiElementToInteractWith);
        o->uiElementToInteractWith = nullptr;
        if (o->BoxTutorial) o->BoxTutorial->setActive(false);
        o->StartBox();
    }
}

// ---- the developer gesture ----

void KelUITutorial::update() { HandleGesture(); }

void KelUITutorial::HandleGesture() {
    KelGameManager* gm = manager();
    // The gesture counts only once a step has been shown and while the main tutorial level is 0.
    if (!currentlyShownTutorial || !gm || !gm->tutorialController || gm->tutorialController->MainTutorialLevel != 0) return;
    // Where the developer menu is switched off, the corner is an ordinary part of the screen.
    if (!KelDevMenu::Enabled()) return;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    for (const engine::Touch& touch : engine::Input::touches()) {
        if (touch.phase != engine::TouchPhase::Began) continue;
        // On a 1920 x 1080 screen a touch counts with x below 192 and y above 972. Touches
        // elsewhere are ignored and do not reset the count.
        if (touch.position.x >= 0.1f * w || touch.position.y <= 0.9f * h) continue;
        ++removeTutorialCounter;
        // With the default of 10, the tenth counted touch triggers this; the flag then keeps it
        // from happening again for this component.
        if (!removedTutorial && removeTutorialCounter >= clicksToRemoveTutorial) {
            removeTutorialCounter = 0;
            removedTutorial = true;
            // The developer page lies over the step, so that it can be used.
            if (KelDevMenu::Open() && gm->uiController && gm->uiController->optionsMenu)
                gm->uiController->optionsMenu->gameObject().setAsLastSibling();
        }
    }
}
