#pragma once
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"

#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "engine/world/rendering/SceneCamera.h"
#include "engine/world/rendering/SceneParticles.h"
#include "framework/core/scenes/IInjectable.h"
#include "framework/core/sound/SoundEntry.h"
#include "game/menu/shop/preview/PreviewTarget.h"

namespace Tarnwick::Core {
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CrateData;
class CrateModel;

/// Draws the crate being opened into a texture of its own, which the crate open dialog shows over its background:
/// it loads the model of the crate's type, shakes it while the server opens the crate, lets it burst when told and
/// sinks it away. The camera draws only its own layer, lit by its held light, over a clear of no alpha.
class CrateCamera : public Engine::Component, public Tarnwick::Core::IInjectable {
public:
    static void Describe(Engine::Type<CrateCamera>& type) {
        type.Name("Kelvo::CrateCamera")
            .Base<Engine::Component>()
            .Interface<Tarnwick::Core::IInjectable>()
            .Field("m_CrateCamera", &CrateCamera::m_CrateCamera)
            .Field("m_CrateParent", &CrateCamera::m_CrateParent)
            .Field("m_CrateShineParticle", &CrateCamera::m_CrateShineParticle)
            .Field("m_CrateFlyInSound", &CrateCamera::m_CrateFlyInSound)
            .Field("m_CrateShakeSound", &CrateCamera::m_CrateShakeSound)
            .Field("m_CrateOpenSound", &CrateCamera::m_CrateOpenSound);
    }
    static constexpr float kMovingDownSeconds = 0.6f;

    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager);

    /// The picture of the crate; none while hidden.
    const Engine::Ref<Engine::Texture>& texture() const { return m_Target.texture(); }
    void StartShake(Engine::Ref<CrateData> crateData);
    void SetGuiReady() { m_IsGuiReady = true; }
    /// Lets the crate open as soon as the dialog is ready for it.
    Engine::Task<> TransitionToOpen();
    void Hide();
    bool isShown() const { return m_Target.isShown(); }

    Engine::Event<> CrateOpening;
    Engine::Event<> CrateOpened;
    Engine::Event<float> CrateMovingDown;

private:
    void Awake() override;
    void OnDestroy() override;

    void ShowRenderTarget();
    void HideRenderTarget();
    Engine::Task<> LoadCrate(Engine::Ref<CrateData> crateData);
    void UnloadCrate();
    void Burst();
    void StopShakeLoop();
    void StopShine();
    void KillTweens();
    void PlaySound(const Engine::Ref<Tarnwick::Core::SoundEntryBase>& sound);

    Engine::Ref<Engine::SceneCamera> m_CrateCamera;
    PreviewTarget m_Target;
    Engine::Ref<Engine::Transform> m_CrateParent;
    Engine::Ref<Engine::SceneParticles> m_CrateShineParticle;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_CrateFlyInSound;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_CrateShakeSound;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_CrateOpenSound;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    std::vector<Engine::Tween> m_TweenList;
    Engine::Ref<CrateData> m_CrateData;
    Engine::Ref<CrateModel> m_LoadedCrate;
    Engine::Ref<Engine::GameObject> m_LoadedInstance;
    bool m_LoopSound = false;
    std::optional<Engine::CancellationSource> m_AnimationToken;
    bool m_IsGuiReady = false;
};

}  // namespace Kelvo
