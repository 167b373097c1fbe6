#pragma once
#include <cstdint>

#include "game/modes/campaign/records/EndScreenHeroRecord.h"
#include "game/modes/zones/gui/DarkZoneStaminaRow.h"

namespace Engine {
class GameObject;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class GUIModule;
class GuiPool;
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
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    void InitializeHero(const Engine::Ref<Hero>& hero, bool isLeader);
    void InitializeEmpty();
    /// The spent point goes out after `delay`; a hero left with none fades tired over ten times `dur`.
    void Animate(float dur, float delay);
    /// The hero's stamina as it now stands, after a motivation say.
    void UpdateLook();
    void BeforeHide();

    const DarkZoneStaminaRow& stamina() const { return m_Stamina; }

private:
    void OnDestroy() override { BeforeHide(); }
    void StopAnimation();
    void InitializeDarkZoneStamina(const DarkZoneStaminaRow::Look& look, int32_t indexToAnimate);
    Engine::Ref<Tarnwick::Core::GUIDialog> heroDialog() const override;

    Engine::Ref<Engine::GameObject> m_UnlimitedStamina;

    Engine::Ref<Tarnwick::Core::GUIReference<DarkZoneTiredDialog>> m_TiredDialog;

    DarkZoneStaminaRow m_Stamina;
};

}  // namespace Kelvo
