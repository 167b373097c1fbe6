#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/core/sound/SoundsManager.h"

namespace Engine {
class Image;
}  // namespace Engine
namespace Tarnwick::Core {
class SoundEntryBase;
}  // namespace Tarnwick::Core

namespace Kelvo {

/// One pip of a hero's titan stamina: lit while its point is left, empty once spent. Spending it flashes the lit pip
/// over the empty one, with its sound, and fades the flash out.
class TitanStaminaGui : public Engine::Component {
public:
    static constexpr const char* kActiveSprite = "kelvo-menu-titan-stamina-icon";
    static constexpr const char* kEmptySprite = "kelvo-menu-dark-zone-stamina-empty";

    static void Describe(Engine::Type<TitanStaminaGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> sounds);

    void Initialize(bool activeTitanStamina);
    /// After `delay` seconds of real time the point is spent, and the flash fades over ten times `duration`.
    void Animate(float delay, float duration);
    void StopAnimations();
    bool isActive() const { return m_Active; }

private:
    void Spend(float duration);
    void OnDestroy() override { StopAnimations(); }

    Engine::Ref<Engine::Image> m_Stamina;
    Engine::Ref<Engine::Image> m_Animation;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_UsedSound;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_Sounds;
    std::vector<Engine::Tween> m_Tweens;
    bool m_Active = false;
};

}  // namespace Kelvo
