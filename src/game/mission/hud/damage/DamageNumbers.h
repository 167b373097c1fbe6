#pragma once
#include <optional>
#include <string>

#include "engine/core/Type.h"
#include "engine/scene/Component.h"

namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class DestroyableObject;
class HudCamera;
class KelvoPool;
class PlayerController;
struct DamageInfo;
enum class ElementType : int32_t;

/// Floats a number over the HUD for every hit the object takes: a plain number, a critical-hit label, or a
/// head-shot label when a head shot kills. Instant kills and scripted deaths show nothing.
class DamageNumbers : public Engine::Component {
public:
    /// Hits this large are scripted deaths, never a weapon's; they show no number.
    static constexpr float kLargestShownDamage = 1e9f;

    static void Describe(Engine::Type<DamageNumbers>& type);
    void Construct(Engine::Ref<HudCamera> hudCamera, Engine::Ref<KelvoPool> pool, Engine::Ref<PlayerController> player,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    /// Whether a hit gets a number at all.
    bool Shows(const DamageInfo& info) const;
    /// The hit point moved towards the camera, so the number stands in front of the body.
    static Engine::Vector3 ShiftedHitPosition(const DamageInfo& info, Engine::Vector3 camera);

private:
    void Awake() override;
    void OnDestroy() override;
    void OnDamaged(const std::optional<DamageInfo>& info);
    std::optional<ElementType> TargetElement() const;
    template <class T>
    Engine::Ref<T> RentEffect() const;
    void ShowPlain(const DamageInfo& info, Engine::Vector3 position, bool sameElement) const;

    std::string m_LocalizationTextID = "ID_Immune";
    Engine::Ref<HudCamera> m_HudCamera;
    Engine::Weak<KelvoPool> m_Pool;
    Engine::Ref<PlayerController> m_Player;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<DestroyableObject> m_DestroyableObject;
};

}  // namespace Kelvo
