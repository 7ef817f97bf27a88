/*
 * Fills the lost-pet poster, plays its entrance and passes button presses on to the callbacks
 * given to Show. Show stores the pet, the type and the callbacks, sets the content, activates the
 * object and then starts AnimateIn; Hide ends the entrance and deactivates the object. The
 * entrance is one sequence of overlapping tweens, so a single handle stops all of them.
 */
#include "game/rescue/lostpets/CatchMinigameUIPosterView.h"

#include <utility>

#include "engine/core/ref.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_graphics.h"

namespace {
// The entrance: the backdrop darkens, then the poster grows, straightens and turns three times.
constexpr float kBackdropAlpha = 0.85f;
constexpr float kBackdropSeconds = 0.3f;
constexpr float kPosterDelay = 0.4f;
constexpr float kPosterSeconds = 0.75f;
}  // namespace

void CatchMinigameUIPosterView::Show(
    const KelLostAnimal& poster, KelLostAnimal::PosterTypes type, ViewType viewType,
    std::function<void(CatchMinigameUIPosterView&, const KelLostAnimal&, KelLostAnimal::PosterTypes)> accept,
    std::function<void()> close) {
    // Kept as a copy, because the accept button hands the pet over long after this call has
    // returned.
    lostAnimal = poster;
    posterType = type;
    AcceptButtonClicked = std::move(accept);
    CloseButtonClicked = std::move(close);
    if (imagePosterGroup) imagePosterGroup->setActive(viewType == ViewType::WithPicture);
    if (textPosterGroup) textPosterGroup->setActive(viewType == ViewType::WithName);
    if (viewType == ViewType::WithName && animalNameText) animalNameText->setText(poster.AnimalName);
    if (viewType == ViewType::WithPicture && photoImage) photoImage->setTexture(lostAnimal.GetTexture());
    // The price text reaches the screen only through a Premium face; other types ignore it.
    SetupAcceptButton(type, "50");
    gameObject().setActive(true);
    if (moneyText) moneyText->setText(std::to_string(poster.RewardMoney));
    if (coinText) coinText->setText(std::to_string(poster.RewardCoins));
    AnimateIn();
}

void CatchMinigameUIPosterView::SetupAcceptButton(KelLostAnimal::PosterTypes type, const std::string& price) {
    const ButtonContainer* match = nullptr;
    // The first entry of the type wins if the list holds several.
    for (const ButtonContainer& c : contents)
        if (c.Type == type) {
            match = &c;
            break;
        }
    for (const ButtonContainer& c : contents) {
        // Compares addresses, so a second entry of the same type stays hidden. When no entry
        // matches, the Free faces are shown and the button's picture and text are left as they
        // were.
        const bool on = match ? &c == match : c.Type == KelLostAnimal::PosterTypes::Free;
        if (c.ButtonContent) c.ButtonContent->setActive(on);
    }
    if (!match) return;
    if (acceptButtonImage && !match->ButtonSprite.empty()) acceptButtonImage->setSpriteName(match->ButtonSprite);
    if (match->IsPremiumType() && match->Text) match->Text->setText(price);
}

void CatchMinigameUIPosterView::SetTurn(engine::Vector3 degrees) {
    // The angles are kept beside the rotation because a quaternion cannot tell 1080 degrees from
    // 0; the turn tween reads its current value from here.
    turn_ = degrees;
    if (poster) poster->transform().setLocalRotation(engine::Quaternion::fromEuler(degrees));
}

void CatchMinigameUIPosterView::AnimateIn() {
    // Showing the poster again during its entrance drops the old sequence, which would otherwise
    // work against the new one.
    entrance_.kill();
    if (!poster) return;
    engine::Ref<engine::GameObject> rect(poster);
    // The starting pose is applied at once, before the sequence exists. The poster's tweens wait
    // 0.4 s, and without this the poster would stand there finished during the delay.
    rect->transform().setLocalScale({0, 0, 0});
    SetTurn({90, 0, 0});
    if (canvasGroup) canvasGroup->setAlpha(0);
    if (background) background->setAlpha(0);
    engine::Ref<CatchMinigameUIPosterView> self(this);
    entrance_ = engine::Tweens::sequence();
    if (background) {
        // The tweens run over later frames, so they hold Refs: a destroyed group reads as 0 and is
        // no longer written to.
        engine::Ref<engine::CanvasGroup> group(background);
        entrance_.insert(0, engine::Tweens::to([group] { return group ? group->alpha() : 0.f; },
                                               [group](float a) {
                                                   if (group) group->setAlpha(a);
                                               },
                                               kBackdropAlpha, kBackdropSeconds)
                                .setEase(engine::Ease::Linear));
    }
    entrance_.insert(kPosterDelay, engine::Tweens::scale(*rect, 1.f, kPosterSeconds).setEase(engine::Ease::Linear));
    // Goes from (90, 0, 0) to (0, 0, 1080): the tilt about x flattens out while z makes 1080 / 360
    // = 3 full turns. Halfway it stands at (45, 0, 540). The end is a whole number of turns, so
    // the poster finishes upright.
    entrance_.insert(kPosterDelay, engine::Tweens::to([self] { return self ? self->turn_ : engine::Vector3{}; },
                                                      [self](engine::Vector3 v) {
                                                          if (self) self->SetTurn(v);
                                                      },
                                                      engine::Vector3{0, 0, 1080}, kPosterSeconds)
                                       .setEase(engine::Ease::Linear));
    if (canvasGroup) {
        engine::Ref<engine::CanvasGroup> group(canvasGroup);
        entrance_.insert(kPosterDelay, engine::Tweens::to([group] { return group ? group->alpha() : 0.f; },
                                                          [group](float a) {
                                                              if (group) group->setAlpha(a);
                                                          },
                                                          1.f, kPosterSeconds)
                                           .setEase(engine::Ease::Linear));
    }
    // Ties the sequence to this component's lifetime.
    entrance_.setTarget(this, lifeToken());
}

void CatchMinigameUIPosterView::Hide() {
    // Ends the entrance first, so that no tween goes on changing a hidden poster.
    entrance_.kill(true);
    gameObject().setActive(false);
}

void CatchMinigameUIPosterView::OnAcceptButtonClicked() {
    if (AcceptButtonClicked) AcceptButtonClicked(*this, lostAnimal, posterType);
}

void CatchMinigameUIPosterView::OnCloseButtonClicked() {
    if (CloseButtonClicked) CloseButtonClicked();
}
