#pragma once
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/world/rendering/SceneCamera.h"
#include "framework/core/scenes/IInjectable.h"
#include "game/menu/shop/preview/PreviewTarget.h"
#include "game/model/records/core/Enums.h"

namespace Tarnwick::Core {
class AssetsLoader;
}  // namespace Tarnwick::Core

namespace Kelvo {

class ZombieSkin;
class ZombieType;

/// Draws a titan on a turntable into a square texture of its own, for the titan screens and dialogs. Several
/// windows may show it at once: it counts them and lets the titan go when the last one hides. A drag across the
/// upper half of the screen turns the titan. Only one titan at a time.
class TitanCamera : public Engine::Component, public Tarnwick::Core::IInjectable {
public:
    static void Describe(Engine::Type<TitanCamera>& type) {
        type.Name("Kelvo::TitanCamera")
            .Base<Engine::Component>()
            .Interface<Tarnwick::Core::IInjectable>()
            .Field("m_CrateCamera", &TitanCamera::m_CrateCamera)
            .Field("m_CrateParent", &TitanCamera::m_CrateParent)
            .Field("m_Sensitivity", &TitanCamera::m_Sensitivity);
    }
    static constexpr int kTextureSize = 1024;

    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::AssetsLoader>> assetsLoader);

    /// The picture of the titan; it exists right after `Show` and until the last `Hide`.
    const Engine::Ref<Engine::Texture>& texture() const { return m_Target.texture(); }
    /// One more window shows the titan; a second, different titan is refused.
    void Show(Engine::Ref<ZombieType> zombieType, ElementType element);
    /// One window fewer; the last one unloads the titan.
    void Hide();

    int showInstances() const { return m_ShowInstances; }
    const Engine::Ref<ZombieType>& zombieType() const { return m_ZombieType; }
    const Engine::Ref<ZombieSkin>& zombieInstance() const { return m_ZombieInstance; }

private:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    Engine::Task<> LoadTitan(Engine::Ref<ZombieType> zombieType, ElementType element, Engine::CancellationToken token);
    void PlaceTitan(const ZombieType& zombieType, ElementType element);
    void CancelLoad();
    void Unload();

    Engine::Ref<Engine::SceneCamera> m_CrateCamera;
    Engine::Ref<Engine::Transform> m_CrateParent;
    Engine::Vector2 m_Sensitivity{1, 1};
    Engine::Ref<Tarnwick::Core::AssetsLoader> m_AssetsLoader;

    PreviewTarget m_Target;
    Engine::Ref<ZombieSkin> m_ZombieInstance;
    Engine::Ref<ZombieType> m_ZombieType;
    int m_ShowInstances = 0;
    std::optional<Engine::CancellationSource> m_CancellationTokenSource;
    Engine::Vector3 m_Rot{0};
    Engine::Vector3 m_LastClickPos{0};
    bool m_WasHeld = false;
};

}  // namespace Kelvo
