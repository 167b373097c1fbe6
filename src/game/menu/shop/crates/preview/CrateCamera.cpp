/*
 * Stages a crate opening in front of a preview camera that draws to a texture. StartShake resets
 * the stage, starts loading the crate's model and plays the shaking loop. TransitionToOpen waits
 * for m_IsGuiReady and then lets the model open; the model's Opened event runs Burst, which raises
 * CrateOpened and later sinks the crate out of view. Hide takes the stage down. Loading and
 * waiting span frames, so m_CrateData and m_AnimationToken tell whether a resumed step still
 * belongs to the current opening.
 */
#include "game/menu/shop/crates/preview/CrateCamera.h"

#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Wait.h"
#include "engine/world/rendering/SceneCamera.h"
#include "engine/world/rendering/SceneParticles.h"
#include "framework/core/sound/SoundEntry.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/liveops/crates/CrateData.h"
#include "game/menu/presets/CrateTypePreset.h"
#include "game/menu/shop/crates/preview/CrateModel.h"
#include "game/menu/shop/preview/PreviewTarget.h"

namespace Kelvo {

KELVO_REGISTER(CrateCamera);

namespace {

// Heights of the crate's parent: StartShake puts it at -1 and Burst sinks it to -10.
constexpr float kStartY = -1;
constexpr float kSunkY = -10;
constexpr float kMovingDownDelay = 0.25f;

}  // namespace

void CrateCamera::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager) {
    m_SoundsManager = std::move(soundsManager.value);
}

void CrateCamera::Awake() {
    m_Target = PreviewTarget(m_CrateCamera, m_CrateParent);
    HideRenderTarget();
}

void CrateCamera::OnDestroy() {
    KillTweens();
    HideRenderTarget();
    StopShakeLoop();
    UnloadCrate();
}

void CrateCamera::PlaySound(const Engine::Ref<Tarnwick::Core::SoundEntryBase>& sound) {
    if (m_SoundsManager && sound) m_SoundsManager->PlayMenuSound(sound);
}

// Kills both the delayed call and the sinking tween of Burst, so an earlier opening cannot move
// the parent after StartShake has put it back.
void CrateCamera::KillTweens() {
    for (Engine::Tween& tween : m_TweenList) tween.Kill();
    m_TweenList.clear();
}

void CrateCamera::ShowRenderTarget() {
    // A side of at least 1 keeps the texture from being created with no size when the screen
    // reports 0.
    const Engine::Vector2Int size(std::max(1, Engine::Screen::width()), std::max(1, Engine::Screen::height()));
    if (m_Target.Show(size)) Engine::Log::Info("CrateCamera Creating texture {}x{} for crates", size.x, size.y);
}

void CrateCamera::HideRenderTarget() {
    if (m_Target.Hide()) Engine::Log::Info("CrateCamera Destroying texture for crates");
}

void CrateCamera::StartShake(Engine::Ref<CrateData> crateData) {
    KillTweens();
    m_IsGuiReady = false;
    if (m_CrateParent) {
        // Only y is reset, as the sinking in Burst changes nothing else.
        Engine::Vector3 place = m_CrateParent->localPosition();
        place.y = kStartY;
        m_CrateParent->SetLocalPosition(place);
    }
    StopShine();
    LoadCrate(std::move(crateData)).Forget();
    ShowRenderTarget();
    // m_LoopSound keeps a second StartShake from starting another loop over one that still plays.
    if (!m_LoopSound && m_SoundsManager && m_CrateShakeSound) {
        m_LoopSound = true;
        m_SoundsManager->StartMenuLoop(m_CrateShakeSound);
    }
}

Engine::Task<> CrateCamera::LoadCrate(Engine::Ref<CrateData> crateData) {
    UnloadCrate();
    // Remembered before the load, so that the check after it can tell whether this crate is still
    // the wanted one.
    m_CrateData = crateData;
    Engine::Log::Info("CrateCamera Loading crate prefab");
    const auto preset = crateData ? crateData->crateType() : nullptr;
    Engine::Ref<Engine::GameObject> prefab = preset ? co_await preset->LoadCratePrefab() : nullptr;
    if (!prefab) {
        Engine::Log::Error("CrateCamera failed to load crate prefab, crate type: {}",
                           crateData ? crateData->type() : std::string("none"));
        co_return;
    }
    // A later opening in the same dialog may have replaced the crate while its model loaded.
    if (m_CrateData != crateData || !m_CrateParent) co_return;
    m_LoadedInstance = Engine::Instantiate(*prefab, m_CrateParent.get());
    if (!m_LoadedInstance) {
        Engine::Log::Error("CrateCamera crate instance not created from crate prefab");
        co_return;
    }
    // The instance takes the parent's layer all the way down, so its parts are on the same layer
    // as the stage they stand on.
    SetLayerDeep(m_LoadedInstance->transform(), m_CrateParent->gameObject().layer());
    m_LoadedCrate = m_LoadedInstance->GetComponent<CrateModel>();
    if (!m_LoadedCrate) {
        Engine::Log::Error("CrateCamera CrateModel script not found on crate instance");
        co_return;
    }
    PlaySound(m_CrateFlyInSound);
    // The model may not open by itself yet; TransitionToOpen lifts this once the interface is
    // ready.
    m_LoadedCrate->SetCanOpenCrate(false);
    m_LoadedCrate->Opened.Add(this, &CrateCamera::Burst);
}

// Unsubscribes before destroying the instance, so a model on its way out cannot call Burst.
// m_CrateData is reset last, because its type is still needed to unload the prefab. With neither
// instance nor model it returns at once, so repeated calls do no harm.
void CrateCamera::UnloadCrate() {
    if (!m_LoadedInstance && !m_LoadedCrate) return;
    Engine::Log::Info("CrateCamera Unloading (Destroying) crate prefab");
    StopShine();
    if (m_LoadedCrate) {
        m_LoadedCrate->Opened.RemoveAll(this);
        m_LoadedCrate->SetCanOpenCrate(false);
    }
    if (m_LoadedInstance) Engine::Destroy(*m_LoadedInstance);
    m_LoadedInstance.Reset();
    m_LoadedCrate.Reset();
    if (m_CrateData && m_CrateData->crateType()) m_CrateData->crateType()->UnloadCrate();
    m_CrateData.Reset();
}

Engine::Task<> CrateCamera::TransitionToOpen() {
    // Cancels a wait left from an earlier call before making a new token, so only the latest call
    // goes on to open the crate.
    if (m_AnimationToken) m_AnimationToken->Cancel();
    m_AnimationToken.emplace();
    const Engine::CancellationToken token = m_AnimationToken->Token();
    while (!m_IsGuiReady && !token.IsCancellationRequested()) co_await Engine::Wait::NextFrame(token);
    // The loop ends on readiness or on cancelling, and only the first may open the crate.
    if (token.IsCancellationRequested()) co_return;
    if (m_LoadedCrate) {
        Engine::Log::Info("CrateCamera set can open crate");
        m_LoadedCrate->SetCanOpenCrate(true);
        CrateOpening.Raise();
        co_return;
    }
    Engine::Log::Error("CrateCamera loaded crate is null - should not happen");
    // A fallback that looks for the model among the children when none was stored.
    Engine::Ref<CrateModel> found = GetComponentInChildren<CrateModel>();
    if (!found) {
        Engine::Log::Error("CrateCamera get component in children did not found CrateModel script");
        // With no model nothing would raise Opened, so Burst is called directly and CrateOpened
        // still reaches its listeners.
        Burst();
        co_return;
    }
    m_LoadedCrate = found;
    // Removing first keeps a model that is already subscribed from running Burst twice.
    m_LoadedCrate->Opened.RemoveAll(this);
    m_LoadedCrate->Opened.Add(this, &CrateCamera::Burst);
    Engine::Log::Info("CrateCamera script found in children, setting stuff");
    m_LoadedCrate->SetCanOpenCrate(true);
}

// CrateOpened is raised at once, while CrateMovingDown and the sinking follow 0.25 s later. The
// event carries the sinking's duration, so listeners can move in step with it.
void CrateCamera::Burst() {
    StopShakeLoop();
    PlaySound(m_CrateOpenSound);
    if (m_CrateShineParticle) m_CrateShineParticle->Play();
    m_TweenList.push_back(Engine::Tween::DelayedCall(
        kMovingDownDelay,
        [this] {
            CrateMovingDown.Raise(kMovingDownSeconds);
            if (!m_CrateParent) return;
            Engine::Transform* parent = m_CrateParent.get();
            m_TweenList.push_back(Engine::Tween::To<float>(
                this, [parent] { return parent->localPosition().y; },
                [parent](float y) {
                    Engine::Vector3 place = parent->localPosition();
                    place.y = y;
                    parent->SetLocalPosition(place);
                },
                kSunkY, kMovingDownSeconds));
        },
        this, true));
    CrateOpened.Raise();
}

// m_LoopSound makes this a no-op when no loop runs, so Burst, Hide and OnDestroy can each call it.
void CrateCamera::StopShakeLoop() {
    if (!m_LoopSound) return;
    m_LoopSound = false;
    if (m_SoundsManager && m_CrateShakeSound) m_SoundsManager->StopMenuSound(m_CrateShakeSound);
}

void CrateCamera::StopShine() {
    if (m_CrateShineParticle) m_CrateShineParticle->Stop();
}

void CrateCamera::Hide() {
    HideRenderTarget();
    StopShakeLoop();
    StopShine();
    UnloadCrate();
    // Ends a TransitionToOpen that still waits, so it does not try to open the crate just
    // unloaded.
    if (m_AnimationToken) m_AnimationToken->Cancel();
}

}  // namespace Kelvo
