/*
 * Counts the windows that show a titan and keeps one load, one model and one texture for them all.
 * The first Show starts the load and opens the target; once the assets are there, the model is
 * placed, scaled and put on the turntable's layer. The last Hide cancels, closes and unloads in
 * that order. Update turns the parent, not the model, so dragging works even while the titan is
 * still loading.
 */
#include "game/menu/shop/preview/TitanCamera.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "framework/core/assets/AssetsLoader.h"
#include "framework/core/assets/DownloadEvents.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSkin.h"
#include "game/mission/enemies/ZombieType.h"

namespace Kelvo {

KELVO_REGISTER(TitanCamera);

void TitanCamera::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::AssetsLoader>> assetsLoader) {
    m_AssetsLoader = std::move(assetsLoader.value);
}

void TitanCamera::Awake() {
    m_Target = PreviewTarget(m_CrateCamera, m_CrateParent);
    if (m_CrateParent) m_Rot = m_CrateParent->localEulerAngles();
    // Euler angles read back from a rotation may come negative; the turntable counts them in [0, 360).
    for (int axis = 0; axis < 3; ++axis) m_Rot[axis] = std::fmod(std::fmod(m_Rot[axis], 360.f) + 360.f, 360.f);
    // Starts out hidden, whatever state the camera and the parent were set up in.
    m_Target.Hide();
}

void TitanCamera::OnDestroy() {
    CancelLoad();
    m_Target.Hide();
    Unload();
}

void TitanCamera::Show(Engine::Ref<ZombieType> zombieType, ElementType element) {
    if (!zombieType) return;
    if (m_ZombieType && m_ZombieType != zombieType) {
        Engine::Log::Error("This is not supported (showing 2 different titan bosses)");
        return;
    }
    if (m_ZombieType) {
        // The same titan, maybe still loading for the first window: its load goes on.
        ++m_ShowInstances;
        return;
    }
    CancelLoad();
    m_CancellationTokenSource.emplace();
    m_ZombieType = zombieType;
    m_ShowInstances = 1;
    LoadTitan(std::move(zombieType), element, m_CancellationTokenSource->Token()).Forget();
    m_Target.Show({kTextureSize, kTextureSize});
}

void TitanCamera::Hide() {
    // A Hide too many brings the count to -1, which the next line sets back to 0, so a later Show
    // still counts from one.
    if (--m_ShowInstances > 0) return;
    m_ShowInstances = 0;
    CancelLoad();
    m_Target.Hide();
    Unload();
}

void TitanCamera::CancelLoad() {
    if (m_CancellationTokenSource) m_CancellationTokenSource->Cancel();
    m_CancellationTokenSource.reset();
}

// The copy is destroyed before the skin assets it was made from are unloaded. The type is dropped
// last, which lets Show accept another titan.
void TitanCamera::Unload() {
    if (m_ZombieInstance) Engine::Destroy(m_ZombieInstance->gameObject());
    m_ZombieInstance.Reset();
    if (m_ZombieType) m_ZombieType->UnloadSkinAssets();
    m_ZombieType.Reset();
}

// The type is taken by value, so it stays alive across the waits even if Hide drops the member
// meanwhile.
Engine::Task<> TitanCamera::LoadTitan(Engine::Ref<ZombieType> zombieType, ElementType element,
                                      Engine::CancellationToken token) {
    if (m_AssetsLoader) {
        std::vector<std::string> keys;
        for (const Engine::AssetReference& asset : zombieType->CollectAssets()) keys.push_back(asset.key);
        auto args = Engine::New<Tarnwick::Core::DownloadArgs>();
        args->backgroundDownload = true;
        args->debugName = "titan: " + zombieType->name();
        co_await m_AssetsLoader->PreDownload(std::move(keys), args);
    }
    // The last window may have hidden during the wait; going on would load or place a titan that
    // nobody shows. The check is repeated after the second wait.
    if (token.IsCancellationRequested()) co_return;
    co_await zombieType->LoadSkinAssetsAsync();
    if (token.IsCancellationRequested()) co_return;
    // A titan whose assets were at hand comes before its window's texture is made: the turntable must be active
    // already, so that the titan is built and can be measured.
    m_Target.Show({kTextureSize, kTextureSize});
    PlaceTitan(*zombieType, element);
}

void TitanCamera::PlaceTitan(const ZombieType& zombieType, ElementType element) {
    if (zombieType.zombieSkins.empty() || !zombieType.zombieSkins.front() || !m_CrateParent) {
        Engine::Log::Error("TitanCamera: the titan {} has no skin to show", zombieType.name());
        return;
    }
    const Engine::Ref<ZombieSkin>& skin = zombieType.zombieSkins.front();
    auto made = Engine::Instantiate(skin->gameObject(), m_CrateParent.get());
    m_ZombieInstance = made ? made->GetComponent<ZombieSkin>() : nullptr;
    if (!m_ZombieInstance) return;
    Engine::Transform& placed = made->transform();
    placed.SetLocalPosition(Engine::Vector3(0));
    placed.SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
    placed.SetLocalScale(Engine::Vector3(1));
    // The template's model is built only in its copies, so the placed copy is the one measured, before it turns.
    Engine::Vector3 extents = m_ZombieInstance->visualBounds().extents;
    extents.y = 0;
    // The titan's footprint fits the turntable whatever its size.
    if (const float across = glm::length(extents); across > 0) placed.SetLocalScale(placed.localScale() / across);
    placed.SetLocalEulerAngles(Engine::Vector3(0, 180, 0));
    // The copy takes over the turntable's layer with all its children.
    SetLayerDeep(placed, m_CrateParent->gameObject().layer());
    m_ZombieInstance->SetVisual(zombieType.alienColor, element);
    m_ZombieInstance->SetEnabled(false);
    m_ZombieInstance->PrepareForMenu();
}

void TitanCamera::Update() {
    const bool held = Engine::InputSystem::mouseHeld();
    const Engine::Vector2 pointer = Engine::InputSystem::mousePosition();
    const bool down = held && !m_WasHeld;
    m_WasHeld = held;
    // On the frame of the press the last position is the pointer itself, so the first step turns
    // nothing.
    if (down) m_LastClickPos = Engine::Vector3(pointer, 0);
    if (!held) return;
    const float screenHeight = static_cast<float>(std::max(1, Engine::Screen::height()));
    if (pointer.y > screenHeight / 2) {
        // Dividing by the screen height makes the turn depend on the share of the screen dragged:
        // 108 pixels of 1080 at a sensitivity of 360 turn it by 36 degrees.
        m_Rot.y -= (pointer.x - m_LastClickPos.x) * m_Sensitivity.x / screenHeight;
        if (m_CrateParent) m_CrateParent->SetLocalEulerAngles(m_Rot);
    }
    // Followed in the lower half too, so a drag that crosses into the upper half goes on without a
    // jump.
    m_LastClickPos = Engine::Vector3(pointer, 0);
}

}  // namespace Kelvo
