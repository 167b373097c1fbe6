#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIDialog;
class GUIModule;
class GuiPool;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DialogCache;
class Hero;

/// A hero of the team on a mode's end screen: the hero's card with class and power in the team slot's frame, the
/// leader's mark, and the look of a hero the play left without the mode's stamina, whose tap opens the mode's
/// dialog for that hero. The mode's record adds the stamina row.
class EndScreenHeroRecord : public Engine::Component {
public:
    static constexpr float kLeaderHeight = 287;
    static constexpr float kWingmanHeight = 269;

    static void Describe(Engine::Type<EndScreenHeroRecord>& type);

    bool isTiredButtonShown() const;

protected:
    void Inject(Engine::Ref<Tarnwick::Core::GuiPool> pool, Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                Engine::Ref<DialogCache> dialogCache);
    /// The hero's card in the slot; the button shows for a hero without stamina.
    void ShowHero(const Engine::Ref<Hero>& hero, bool isLeader, bool buttonShown);
    void ShowEmpty();
    void ShowTired(bool tired);
    /// The tired look fades in over ten times `dur` after `delay`.
    void FadeTiredIn(float dur, float delay);
    void StopTiredFade();
    void ReleaseButton();
    /// The dialog a tap on a hero without stamina opens.
    virtual Engine::Ref<Tarnwick::Core::GUIDialog> heroDialog() const = 0;

    Engine::Ref<Engine::RectTransform> m_Grid;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<Hero> m_Hero;
    int32_t m_IndexToAnimate = -1;
    bool m_IsForAnimation = false;

private:
    void SetSlotLook(bool isLeader, float alpha);
    void ShowButton(bool shown);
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

    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Tween m_TiredAlphaTween;
    bool m_ConnectedEvents = false;
};

}  // namespace Kelvo
