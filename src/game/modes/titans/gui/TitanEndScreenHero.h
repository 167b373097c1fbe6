#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/modes/titans/gui/TitanStaminaRow.h"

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

class DialogCache;
class Hero;
class TitanHeroScaredDialog;

/// One hero of the titan end screen: the hero's card, class and power, and the titan stamina the hero went into the
/// fight with; the sequence empties the pip the fight took, and a hero left with none fades into the scared look,
/// whose tap opens the scared dialog.
class TitanEndScreenHero : public Engine::Component {
public:
    static void Describe(Engine::Type<TitanEndScreenHero>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    void InitializeHero(const Engine::Ref<Hero>& hero, bool isLeader);
    void InitializeEmpty();
    /// The pip the fight took empties after `delay` seconds; a hero's last one brings the scared look in.
    void Animate(float dur, float delay);
    /// The hero's stamina as it stands now, after a refill or a spend elsewhere.
    void UpdateLook();
    void StopAnimation();
    void BeforeHide();

    int32_t staminaShown() const { return m_Stamina.lit(); }

private:
    void ShowSlot(bool isLeader, bool withHero);
    void ShowStamina(int32_t stamina, int32_t maximum);
    void OnClicked();
    void OnDestroy() override;

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::GameObject> m_LeaderPart;
    Engine::Ref<Engine::Image> m_Background;
    Engine::Ref<Engine::GameObject> m_HeroCard;
    Engine::Ref<Engine::Image> m_Portrait;
    Engine::Ref<Engine::Text> m_Name;
    Engine::Ref<Engine::CanvasGroup> m_TiredPart;
    Engine::Ref<Engine::Image> m_ClassIcon;
    Engine::Ref<Engine::Text> m_PowerText;
    Engine::Ref<Engine::RectTransform> m_StaminaGrid;

    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::GUIReference<TitanHeroScaredDialog>> m_ScaredDialog;

    TitanStaminaRow m_Stamina;
    Engine::Ref<Hero> m_Hero;
    Engine::Tween m_TiredFade;
    int32_t m_PipToAnimate = -1;
    bool m_ForAnimation = false;
    bool m_Connected = false;
};

}  // namespace Kelvo
