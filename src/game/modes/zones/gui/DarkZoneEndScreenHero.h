#pragma once
#include <cstdint>

#include "game/modes/campaign/records/EndScreenHeroRecord.h"
#include "game/modes/zones/gui/DarkZoneStaminaRow.h"

namespace Engine {
class GameObject;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DarkZoneTiredDialog;

/// A hero of the team on the zones' end screens: the hero's card with class and power, and the stamina as the
/// play found it, whose spent point goes out at the hero's time of the presentation. A hero the play left tired
/// turns tired there, and a tap on the card leads to the motivation.
class DarkZoneEndScreenHero : public EndScreenHeroRecord {
public:
    static void Describe(Engine::Type<DarkZoneEndScreenHero>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    const DarkZoneStaminaRow& stamina() const { return m_Stamina; }

private:
    Engine::Ref<Tarnwick::Core::GUIDialog> heroDialog() const override;
    bool isOutOfStamina(const Hero& hero) const override;
    bool spendsStamina(const Hero& hero) const override;
    void ShowStaminaBeforeSpend(const Hero& hero) override;
    void ShowStaminaNow(const Engine::Ref<Hero>& hero) override;
    size_t pipCount() const override { return m_Stamina.marks().size(); }
    void AnimatePip(size_t index, float delay, float dur) override {
        m_Stamina.marks().pip(index)->Animate(delay, dur);
    }
    void StopPip(size_t index) override { m_Stamina.marks().pip(index)->StopAnimations(); }
    void ClearStamina() override { m_Stamina.Clear(); }
    void InitializeDarkZoneStamina(const DarkZoneStaminaRow::Look& look, int32_t indexToAnimate);

    Engine::Ref<Engine::GameObject> m_UnlimitedStamina;

    Engine::Ref<Tarnwick::Core::GUIReference<DarkZoneTiredDialog>> m_TiredDialog;

    DarkZoneStaminaRow m_Stamina;
};

}  // namespace Kelvo
