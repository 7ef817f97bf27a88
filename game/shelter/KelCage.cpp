/*
 * Runs one cage: its animal, its labels and status bars, its dirt and a cached picture of it.
 * awake finds the named children that the other methods use, and AssignAnimal ties an animal to
 * the labels, the nameplate and the dirt. The picture is rendered ahead by RenderPreviewAhead or
 * on demand by GetEmptyCageTexture, and a key computed from the cage's active renderers and paint
 * decides whether the cached one can stay. update switches between the two name labels and
 * refreshes the bars while FPP is active.
 */
#include "game/shelter/KelCage.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/paint.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelSpeciesController.h"
#include "game/core/KelGameManager.h"
#include "game/core/LookKey.h"
#include "game/fpp/FPPToggle.h"
#include "game/ui/KelUIBar.h"
#include "game/ui/KelUIController.h"
#include "game/ui/KelUIShelterMenu.h"

namespace {

template <class T>
T* firstNamed(engine::GameObject& root, const std::string& name, bool includeInactive) {
    for (T* c : root.getComponentsInChildren<T>(includeInactive))
        if (c->gameObject().name() == name) return c;
    return nullptr;
}

// rfind from position 0 can match only at the start of the name: "HealthBar" fits the prefix
// "Health", "MyHealth" does not.
KelUIBar* firstBarStartingWith(engine::GameObject& root, const std::string& prefix) {
    for (KelUIBar* bar : root.getComponentsInChildren<KelUIBar>(true))
        if (bar->gameObject().name().rfind(prefix, 0) == 0) return bar;
    return nullptr;
}

KelUIShelterMenu* shelterMenu() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm && gm->uiController ? gm->uiController->shelterMenu : nullptr;
}

// Accepts an empty Ref, so a cage that lacks some bars, icons or labels needs no checks at the
// call sites.
template <class T>
void setObjectActive(const engine::Ref<T>& ref, bool active) {
    if (T* c = ref.get()) c->gameObject().setActive(active);
}

}  // namespace

// Assigning false also clears the cage's Animal, so a free cage does not keep pointing at one.
// Assigning true leaves Animal for the caller to set, as AssignAnimal does.
KelCage::OccupiedFlag& KelCage::OccupiedFlag::operator=(bool value) {
    value_ = value;
    if (!value) owner_->Animal = nullptr;
    return *this;
}

void KelCage::awake() {
    engine::GameObject& self = gameObject();
    isEnabled = self.activeSelf();
    UpdateSpawnPosition();
    CameraAnchor = nullptr;
    for (engine::GameObject* child : self.children())
        if (child->name() == "CameraAnchor") {
            CameraAnchor = child;
            break;
        }
    // Both labels are searched among active children only, so they must be active when awake runs;
    // icons and bars are found even when inactive.
    NameClipboardText = firstNamed<engine::TextLabel>(self, "JustAnimalName", false);
    FPPNameClipboardText = firstNamed<engine::TextLabel>(self, "FPPAnimalName", false);
    HealthIcon = firstNamed<engine::Image>(self, "HealthIcon", true);
    FoodIcon = firstNamed<engine::Image>(self, "FoodIcon", true);
    HygieneIcon = firstNamed<engine::Image>(self, "HygieneIcon", true);
    FunIcon = firstNamed<engine::Image>(self, "FunIcon", true);
    HealthBar = firstBarStartingWith(self, "Health");
    FoodBar = firstBarStartingWith(self, "Food");
    HygieneBar = firstBarStartingWith(self, "Hygiene");
    FunBar = firstBarStartingWith(self, "Fun");
    cleaningInProgress = false;
    // The random part makes cages refresh their bars at different moments instead of all in the
    // same frame.
    FPPUpdateInterval = 1.f + engine::Random::global().value();
}

// Lies at twice the anchor's offset along x and half of it the opposite way along z, at spawn
// height. Spawn (0, 0, 0) and anchor (2, 5, 4) give (4, 0, -2); without an anchor the result is
// the spawn position itself.
engine::Vector3 KelCage::CleanPosition() const {
    const engine::Vector3 spawn = SpawnPosition;
    const engine::Vector3 anchor = CameraAnchor ? CameraAnchor->transform().position() : spawn;
    return {spawn.x + 2.f * (anchor.x - spawn.x), spawn.y, spawn.z - 0.5f * (anchor.z - spawn.z)};
}

void KelCage::SetLabels(const std::string& text) {
    if (auto* label = NameClipboardText.get()) label->setText(text);
    if (auto* label = FPPNameClipboardText.get()) label->setText(text);
}

void KelCage::AssignAnimal(KelAnimal* animal) {
    if (!animal) return;
    isOccupied = true;
    const std::string name = animal->myData ? animal->Name() : std::string();
    SetLabels(name);
    Animal = animal;
    if (KelUIShelterMenu* menu = shelterMenu()) {
        // Needs no null check, since shelterMenu() returns a menu only when the manager exists.
        KelGameManager* gm = KelGameManager::instance.get();
        std::string icon;
        if (gm->SpeciesController && animal->myData)
            icon = gm->SpeciesController->GetSpeciesProperties(animal->Species()).Icon;
        // A plate left from an earlier animal of this cage gives way to the new one.
        if (menu->UpdateNameplate(&gameObject(), name)) menu->RemoveNameplate(&gameObject());
        // The button's callback may run after the cage is gone, so it holds a Ref and tests it
        // instead of capturing this.
        engine::Ref<KelCage> self = this;
        menu->RegisterNewOnscreenButton(
            &gameObject(), name, icon,
            [self] {
                KelGameManager* manager = KelGameManager::instance.get();
                if (self && manager && manager->uiController)
                    manager->uiController->ShowAnimalDetailsMenuFromShelter(self.get());
            },
            false);
    }
    SetDirtLevel(animal->GetDirtLevels().second, false);
}

void KelCage::UpdateAnimalName(const std::string& name) {
    SetLabels(name);
    if (KelUIShelterMenu* menu = shelterMenu()) menu->UpdateNameplate(&gameObject(), name);
}

// Finds the dirt on first use and keeps it with its components. False means the cage has no such
// child; SetDirtLevel then does nothing and CheckDirtLevel returns 0.
bool KelCage::FindDirt() {
    if (Dirt) return true;
    engine::GameObject* dirt = gameObject().find("Cage Dirt/Dirt");
    if (!dirt) return false;
    Dirt = dirt;
    dirtRenderer = dirt->getComponent<engine::Renderer>();
    dirtCloner = dirt->getComponent<engine::MaterialCloner>();
    dirtPaintable = dirt->getComponent<engine::PaintableTexture>();
    dirtCounter = dirt->getComponent<engine::PaintChangeCounter>();
    return true;
}

engine::GameObject* KelCage::GetDirt() {
    FindDirt();
    return Dirt.get();
}

void KelCage::SetDirtLevel(int level, bool force) {
    if (!FindDirt()) return;
    // An ordinary update would erase the paint applied so far in a running cleaning, so only a
    // forced one gets through.
    if (cleaningInProgress && !force) return;
    if (level <= 0) {
        Dirt->setActive(false);
        return;
    }
    Dirt->setActive(true);
    KelGameManager* gm = KelGameManager::instance.get();
    if (dirtRenderer && gm && gm->animalController) {
        // Level n uses entry n - 1: level 1 takes index 0, and with 3 materials a level of 4 keeps
        // the material already set.
        const auto& materials = gm->animalController->CleanDirtMaterials;
        if (static_cast<std::size_t>(level - 1) < materials.size())
            dirtRenderer->setSharedMaterial(0, materials[static_cast<std::size_t>(level - 1)]);
    }
    // Off and on again: the renderer gets a fresh copy of the new material to paint on.
    if (auto* cloner = dirtCloner.get()) {
        cloner->setEnabled(false);
        cloner->setEnabled(true);
    }
    if (auto* paintable = dirtPaintable.get()) paintable->clear();
    if (auto* counter = dirtCounter.get()) counter->markChanged();
}

// Returns the share of texels whose paint coverage is below dirtThreshold: 2500 of 10000 give
// 0.25. It visits each texel, so the cost grows with the texture size. Hidden or absent dirt gives
// 0, and so does a total of no texels, which avoids dividing by zero.
float KelCage::CheckDirtLevel() {
    if (!FindDirt() || !Dirt->activeSelf()) return 0.f;
    std::vector<engine::PaintableTexture*> textures =
        dirtCounter ? dirtCounter->textures() : Dirt->getComponents<engine::PaintableTexture>();
    long total = 0;
    long dirty = 0;
    for (const engine::PaintableTexture* t : textures)
        for (int y = 0; y < t->height(); ++y)
            for (int x = 0; x < t->width(); ++x) {
                ++total;
                if (t->coverage(x, y) < dirtThreshold) ++dirty;
            }
    return total ? static_cast<float>(dirty) / static_cast<float>(total) : 0.f;
}

void KelCage::SetDirtThreshold(float threshold) { dirtThreshold = std::clamp(threshold, 0.f, 1.f); }

// Reduces what the picture depends on to one number. Pointers go into it, so it has meaning only
// within the running program and must not be saved. A visual property that is not added here can
// change without the cached picture being renewed.
std::uint64_t KelCage::PreviewLook(const engine::Camera& camera) const {
    LookKey look;
    look.Add(camera.pixelWidth()).Add(camera.pixelHeight());
    for (const engine::Renderer* r : gameObject().getComponentsInChildren<engine::Renderer>(false)) {
        if (!r->isActiveAndEnabled()) continue;
        look.Add(r).Add(r->mesh().get()).Add(r->color());
        for (int slot = 0; slot < r->materialCount(); ++slot) {
            const engine::MaterialPtr m = r->sharedMaterial(slot);
            look.Add(m.get());
            if (m) look.Add(m->color()).Add(m->texture().get());
        }
        const engine::Transform& t = r->transform();
        look.Add(t.position()).Add(t.rotation()).Add(t.lossyScale());
    }
    // Painting alters texels without changing any pointer or colour above, so the change counter
    // stands for it.
    for (const engine::PaintableTexture* p : gameObject().getComponentsInChildren<engine::PaintableTexture>(false))
        if (p->isActiveAndEnabled()) look.Add(p->changeCounter());
    return look.Value();
}

bool KelCage::PreviewStale(const engine::Camera* camera) const {
    // A request under way counts as up to date, so repeated calls do not start a second render.
    if (pendingPreview_.valid()) return false;
    return camera && (!texture || textureLook != PreviewLook(*camera));
}

// Borrows the camera for one render: it is hung under this cage in a fixed local pose, then
// detached and switched off, so one camera can serve several cages. It is left without a parent,
// whatever it had before.
template <class Render>
void KelCage::InPreviewPose(engine::Camera& camera, Render render) {
    engine::GameObject& cameraObject = camera.gameObject();
    cameraObject.setParent(&gameObject(), false);
    cameraObject.transform().setLocalPosition(PreviewCameraPosition);
    cameraObject.transform().setLocalEulerAngles(PreviewCameraEuler);
    cameraObject.setActive(true);
    render();
    cameraObject.setParent(nullptr);
    cameraObject.setActive(false);
}

// With wait false it gives up at once if the pixels have not arrived; with true it waits for them.
// The stored key is the one from the time of the request, so a cage that changed meanwhile still
// counts as stale.
bool KelCage::AdoptPreview(bool wait) {
    if (!pendingPreview_.valid() || (!wait && !pendingPreview_.arrived())) return false;
    texture = std::make_shared<engine::Texture2D>(pendingPreview_.wait());
    textureLook = pendingLook_;
    return true;
}

void KelCage::TakeArrivedPreview() { AdoptPreview(false); }

// Returns true only when it has started a new render; the result is taken over by a later call.
bool KelCage::RenderPreviewAhead(engine::Camera* camera) {
    AdoptPreview(false);
    if (!PreviewStale(camera)) return false;
    pendingLook_ = PreviewLook(*camera);
    InPreviewPose(*camera, [&] {
        pendingPreview_ = engine::renderCameraLater(*camera, camera->pixelWidth(), camera->pixelHeight());
    });
    return true;
}

// Renders on the spot when the cached picture is missing or outdated. A null camera gives null but
// leaves the cached picture in place.
std::shared_ptr<engine::Texture2D> KelCage::GetEmptyCageTexture(engine::Camera* camera) {
    // A preview on its way is had now, rather than the old one shown.
    AdoptPreview(true);
    if (!PreviewStale(camera)) return camera ? texture : nullptr;
    DestroyTexture();
    if (!camera) return nullptr;
    const std::uint64_t look = PreviewLook(*camera);
    InPreviewPose(*camera, [&] {
        texture = std::make_shared<engine::Texture2D>(
            engine::renderCamera(*camera, camera->pixelWidth(), camera->pixelHeight()));
    });
    textureLook = look;
    return texture;
}

// The pending request is dropped as well, or its late result would bring back a picture just
// discarded. Holders of the shared_ptr keep their texture.
void KelCage::DestroyTexture() {
    pendingPreview_.drop();
    texture.reset();
}

void KelCage::Enable() {
    gameObject().setActive(true);
    isEnabled = true;
    ClearNameClipboard();
}

void KelCage::Disable() {
    gameObject().setActive(false);
    isEnabled = false;
}

// LiftBuildingFromTheGround uses this stored copy as its target when given a cage, so it should be
// taken with the cage at its resting place and not in mid-rise.
void KelCage::UpdateSpawnPosition() { SpawnPosition = transform().position(); }

void KelCage::ClearNameClipboard() { SetLabels(""); }

void KelCage::SetFPPElementsActive(bool active) {
    setObjectActive(HealthBar, active);
    setObjectActive(FoodBar, active);
    setObjectActive(HygieneBar, active);
    setObjectActive(FunBar, active);
    setObjectActive(HealthIcon, active);
    setObjectActive(FoodIcon, active);
    setObjectActive(HygieneIcon, active);
    setObjectActive(FunIcon, active);
}

// Requires a non-null Animal, which update checks before calling.
void KelCage::RefreshBars() {
    const KelAnimalStatus& s = Animal->Status();
    const auto set = [](const engine::Ref<KelUIBar>& ref, std::uint8_t value, std::uint8_t max, std::uint8_t floor) {
        KelUIBar* bar = ref.get();
        if (!bar) return;
        // The threshold first, so that the length's flashing check already uses it.
        bar->SetUpFlashing(floor, FlashTime);
        bar->SetProperBarLengthAndColor(static_cast<int>(value), static_cast<int>(max));
    };
    set(HealthBar, s.Health, s.maxHealth, s.minHealth);
    set(FoodBar, s.Food, s.maxFood, s.minFood);
    set(HygieneBar, s.Hygiene, s.maxHygiene, s.minHygiene);
    set(FunBar, s.Fun, s.maxFun, s.minFun);
}

void KelCage::update() {
    // Searched for on each frame until found; labels and bars are left untouched until then.
    if (!FPP) {
        FPP = FPPToggle::Find();
        return;
    }
    if (!FPP->IsFPPActive()) {
        setObjectActive(FPPNameClipboardText, false);
        setObjectActive(NameClipboardText, true);
        SetFPPElementsActive(false);
        return;
    }
    const float now = engine::Time::realtimeSinceStartup();
    // In FPP the labels and bars are touched at most once per interval, measured in real time
    // rather than game time.
    if (now - lastFPPUpdate < FPPUpdateInterval) return;
    lastFPPUpdate = now;
    setObjectActive(NameClipboardText, false);
    setObjectActive(FPPNameClipboardText, true);
    if (!Animal) {
        SetFPPElementsActive(false);
        return;
    }
    SetFPPElementsActive(true);
    RefreshBars();
}
