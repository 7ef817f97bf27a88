#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/pending_view.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "game/core/Species.h"

namespace engine {
class Camera;
class Image;
class MaterialCloner;
class PaintableTexture;
class PaintChangeCounter;
class Renderer;
class TextLabel;
}  // namespace engine
class FPPToggle;
class KelAnimal;
class KelUIBar;

// One of the shelter's cage places. Unbuilt while its object is inactive; a
// built cage houses at most one animal, shows its name on two labels (top view
// and first person), four need bars in the first-person view and a dirt
// overlay that follows the animal's cage dirt.
class KelCage : public engine::Component {
public:
    // Whether an animal lives here; writing false also forgets the animal.
    class OccupiedFlag {
    public:
        explicit OccupiedFlag(KelCage* owner) : owner_(owner) {}
        OccupiedFlag(const OccupiedFlag&) = delete;
        OccupiedFlag& operator=(bool value);
        operator bool() const { return value_; }

    private:
        KelCage* owner_;
        bool value_ = false;
    };

    // Local pose of the preview camera under the cage.
    static constexpr engine::Vector3 PreviewCameraPosition{-0.92f, 0.7f, 0.76f};
    static constexpr engine::Vector3 PreviewCameraEuler{12.432f, 123.492f, 0.f};
    static constexpr float FlashTime = 0.5f;

    // Set in the scene.
    std::int32_t ID = 0;
    Species PrefferedAnimalSpecies = Species::Dog;

    // Where the animal's body is placed.
    engine::Vector3 SpawnPosition{0, 0, 0};
    bool isEnabled = false;
    OccupiedFlag isOccupied{this};
    // Empty whenever isOccupied is false.
    engine::Ref<KelAnimal> Animal;
    bool cleaningInProgress = false;

    // Found when the cage is created.
    engine::Ref<engine::GameObject> CameraAnchor;
    engine::Ref<engine::TextLabel> NameClipboardText;
    engine::Ref<engine::TextLabel> FPPNameClipboardText;
    engine::Ref<KelUIBar> HealthBar, FoodBar, HygieneBar, FunBar;
    engine::Ref<engine::Image> HealthIcon, FoodIcon, HygieneIcon, FunIcon;
    // Looked up in the scene by the cage itself.
    engine::Ref<FPPToggle> FPP;
    float lastFPPUpdate = 0;
    float FPPUpdateInterval = 1;

    // "Cage Dirt/Dirt" and its parts, found on first use.
    engine::Ref<engine::GameObject> Dirt;
    engine::Ref<engine::Renderer> dirtRenderer;
    engine::Ref<engine::MaterialCloner> dirtCloner;
    engine::Ref<engine::PaintableTexture> dirtPaintable;
    engine::Ref<engine::PaintChangeCounter> dirtCounter;
    // Painted share at which a cell of the dirt counts as wiped.
    float dirtThreshold = 0.5f;

    // The last preview of the empty cage; owned by the cage.
    std::shared_ptr<engine::Texture2D> texture;
    // What `texture` shows (see PreviewLook); kept with it.
    std::uint64_t textureLook = 0;

    // Where the animal stands while its cage is cleaned.
    engine::Vector3 CleanPosition() const;

    // Houses the animal: labels, nameplate on the shelter screen, cage dirt.
    void AssignAnimal(KelAnimal* animal);
    void UpdateAnimalName(const std::string& name);
    // Level 0 hides the dirt, 1 to 5 show it with that level's material. Ignored
    // while cleaning unless forced.
    void SetDirtLevel(int level, bool force);
    engine::GameObject* GetDirt();
    // Share of the dirt not yet wiped, 0 to 1 (0 without dirt).
    float CheckDirtLevel();
    void SetDirtThreshold(float threshold);

    // The cage seen from a fixed pose. The picture is kept and handed out again until
    // what it shows changes (see PreviewLook); then it is rendered afresh.
    std::shared_ptr<engine::Texture2D> GetEmptyCageTexture(engine::Camera* camera);
    // True when GetEmptyCageTexture would render: no picture kept, or the cage's look
    // or the camera's picture size changed since; false while a preview rendered
    // ahead is on its way.
    bool PreviewStale(const engine::Camera* camera) const;
    // Starts rendering a stale preview without waiting for it; true when it started
    // one. The picture kept stays until the new one arrives; GetEmptyCageTexture
    // before then waits for it.
    bool RenderPreviewAhead(engine::Camera* camera);
    // True while a preview rendered ahead is on its way.
    bool RenderingPreview() const { return pendingPreview_.valid(); }
    // Takes the preview rendered ahead when it has arrived (asks without waiting).
    void TakeArrivedPreview();
    // What the preview shows, as a key: every drawn part of the cage (its object,
    // mesh, materials, colour and place) and the paint on its painted textures.
    std::uint64_t PreviewLook(const engine::Camera& camera) const;
    void DestroyTexture();

    void Enable();
    void Disable();
    void UpdateSpawnPosition();
    void ClearNameClipboard();

protected:
    void awake() override;
    void update() override;

private:
    bool FindDirt();
    void SetLabels(const std::string& text);
    void SetFPPElementsActive(bool active);
    void RefreshBars();
    // Poses `camera` at the preview pose, runs `render`, and lets the camera go again.
    template <class Render>
    void InPreviewPose(engine::Camera& camera, Render render);
    // Holds the preview rendered ahead, waiting for it when `wait`; false when it has not arrived.
    bool AdoptPreview(bool wait);
    // The preview rendered ahead on its way, and the look it was rendered with.
    engine::PendingView pendingPreview_;
    std::uint64_t pendingLook_ = 0;
};
