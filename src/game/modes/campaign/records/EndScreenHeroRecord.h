#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>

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
/// dialog for that hero. The mode's record adds the stamina row, whose point the play spent goes out during the
/// screen's presentation.
class EndScreenHeroRecord : public Engine::Component {
public:
    static constexpr float kLeaderHeight = 287;
    static constexpr float kWingmanHeight = 269;

    static void Describe(Engine::Type<EndScreenHeroRecord>& type);
    /// The services every mode's record needs; the mode's record takes the reference to its own dialog.
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache);

    /// The hero with the stamina as the play found it; no hero gives the empty slot.
    void InitializeHero(const Engine::Ref<Hero>& hero, bool isLeader);
    void InitializeEmpty();
    /// The point the play spent goes out after `delay` seconds; a hero's last one brings the tired look in over
    /// ten times `dur`.
    void Animate(float dur, float delay);
    /// The hero's stamina as it stands now, after a refill or a spend elsewhere.
    void UpdateLook();
    void StopAnimation();
    void BeforeHide();

    bool isTiredButtonShown() const;

protected:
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
    /// Whether the play left the hero without the mode's stamina.
    virtual bool isOutOfStamina(const Hero& hero) const = 0;
    /// Whether the play spent a point of the hero's stamina, to be shown going out.
    virtual bool spendsStamina(const Hero&) const { return true; }
    /// The row before the point the play spent, and that point as `m_IndexToAnimate`.
    virtual void ShowStaminaBeforeSpend(const Hero& hero) = 0;
    /// The row as it stands now; no hero gives an empty row.
    virtual void ShowStaminaNow(const Engine::Ref<Hero>& hero) = 0;
    virtual size_t pipCount() const = 0;
    virtual void AnimatePip(size_t index, float delay, float dur) = 0;
    virtual void StopPip(size_t index) = 0;
    /// Every pip back to the pool.
    virtual void ClearStamina() = 0;

    Engine::Ref<Engine::RectTransform> m_Grid;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<Hero> m_Hero;
    int32_t m_IndexToAnimate = -1;
    bool m_IsForAnimation = false;

private:
    void OnDestroy() override { BeforeHide(); }
    /// The index of the pip the play spent, when the row holds it.
    std::optional<size_t> pipToAnimate() const;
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
