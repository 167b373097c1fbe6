#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/modes/zones/gui/DarkZoneStaminaRow.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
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
class DialogCache;
class Hero;

/// A hero of the team on the zones' end screens: the hero's card with class and power, and the stamina as the
/// play found it, whose spent point goes out at the hero's time of the presentation. A hero the play left tired
/// turns tired there, and a tap on the card leads to the motivation.
class DarkZoneEndScreenHero : public Engine::Component {
public:
    static constexpr float kLeaderHeight = 287;
    static constexpr float kWingmanHeight = 269;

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
    bool isTiredButtonShown() const;

private:
    void OnDestroy() override { BeforeHide(); }
    void StopAnimation();
    void InitializeDarkZoneStamina(const DarkZoneStaminaRow::Look& look, int32_t indexToAnimate);
    void SetSlotLook(bool isLeader, float alpha);
    void OnButtonClicked();

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::GameObject> m_LeaderPart;
    Engine::Ref<Engine::Image> m_Background;
    Engine::Ref<Engine::GameObject> m_CardHeroSmallCard;
    Engine::Ref<Engine::Image> m_CardPortrait;
    Engine::Ref<Engine::Text> m_CardName;
    Engine::Ref<Engine::CanvasGroup> m_HeroTiredPart;
    Engine::Ref<Engine::Image> m_ClassIcon;
    Engine::Ref<Engine::Text> m_HeroPower;
    Engine::Ref<Engine::RectTransform> m_Grid;
    Engine::Ref<Engine::GameObject> m_UnlimitedStamina;

    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::GUIReference<DarkZoneTiredDialog>> m_TiredDialog;

    DarkZoneStaminaRow m_Stamina;
    int32_t m_IndexToAnimate = -1;
    Engine::Tween m_TiredAlphaTween;
    bool m_IsForAnimation = false;
    bool m_ConnectedEvents = false;
    Engine::Ref<Hero> m_Hero;
};

}  // namespace Kelvo
