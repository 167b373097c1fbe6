#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/core/sound/SoundsManager.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Kelvo {

/// One point of a hero's dark-zone stamina: lit while it is left, empty once spent. Spending it empties the mark
/// under a lit copy that fades out, with its sound; a team slot, a record of the hero selection and a hero card of
/// the end screens rent them from the pool, a row each.
class DarkZoneStaminaGui : public Engine::Component {
public:
    static constexpr const char* kLitSprite = "kelvo-menu-dark-zone-stamina-small";
    static constexpr const char* kEmptySprite = "kelvo-menu-dark-zone-stamina-empty";

    static void Describe(Engine::Type<DarkZoneStaminaGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager = {});

    void Initialize(bool activeStamina);
    /// After `delay` seconds of real time the point is spent, and the lit copy fades over ten times `dur`.
    void Animate(float delay, float dur);
    void StopAnimations();
    bool isActive() const { return m_Active; }

private:
    void OnDestroy() override { StopAnimations(); }
    void Spend(float dur);

    Engine::Ref<Engine::Image> m_Stamina;
    Engine::Ref<Engine::Image> m_AnimationStamina;
    Tarnwick::Core::SoundsManager::Sound m_StaminaUsedSound;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    std::vector<Engine::Tween> m_TweenList;
    bool m_Active = false;
};

}  // namespace Kelvo
