#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/core/sound/SoundsManager.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Kelvo {

class Hero;

/// A hero's dark-zone stamina as a row of marks, lit for each point left, under a team slot, a hero's name or a
/// record of the hero selection; a hero with unlimited stamina shows its own mark instead, a hero with no point
/// left the tired mark, and no hero or a locked one shows nothing.
class DarkZoneStaminaGui : public Engine::Component {
public:
    /// What the row shows of a hero.
    struct Look {
        int32_t marks = 0;
        int32_t lit = 0;
        bool unlimited = false;
        bool tired = false;
        bool operator==(const Look&) const = default;
    };

    static void Describe(Engine::Type<DarkZoneStaminaGui>& type);
    static Look LookOf(bool locked, bool unlimited, int32_t maxStamina, int32_t stamina);
    /// The look before a play that spent one point, and the mark that play emptied; none for a hero who never tires.
    static std::pair<Look, int32_t> LookBeforeSpend(bool locked, bool unlimited, int32_t maxStamina, int32_t stamina);

    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager = {});
    void Initialize(const Engine::Ref<Hero>& hero);
    /// Shows the hero as the play found them, with the point it spent still lit, for `AnimateSpend` to empty.
    void InitializeBeforeSpend(const Engine::Ref<Hero>& hero);
    /// After `delay` the spent point goes out with its sound; a hero left with none turns tired.
    void AnimateSpend(float delay);
    /// Ends a running spend at once, on the hero's stamina as it now stands.
    void StopAnimations();

private:
    void Show(const Look& look);
    void ShowCurrent();
    void KillTweens();
    void FinishSpend();

    Tarnwick::Core::SoundsManager::Sound m_StaminaUsedSound;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<Hero> m_Hero;
    int32_t m_SpendIndex = -1;
    std::vector<Engine::Tween> m_TweenList;
    std::vector<Engine::Ref<Engine::Image>> m_Marks;
    Engine::Ref<Engine::Image> m_UnlimitedStamina;
    Engine::Ref<Engine::RectTransform> m_HeroTiredPart;
    Engine::Ref<Engine::Text> m_Name;
};

}  // namespace Kelvo
