#pragma once
#include <string>
#include <vector>
#include "framework/gui/localization/LocalizationModule.h"
#include "game/mission/challenges/ChainKillCounter.h"
#include "game/mission/weapons/bonus/HeadshotAmmoBonusManager.h"

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace Kelvo {

class CounterGui;

/// The HUD panel of a running chain of headshot kills: it pops in with the chain's first kill, rolls the count
/// with a skull-and-cross stamp per kill, drains a bar with the time left before the chain breaks and pops out
/// when it ends. It also shows, for a moment, the bonus bullets a chain earns.
class ChainKillGui : public Engine::Component {
public:
    static void Describe(Engine::Type<ChainKillGui>& type);
    void Construct(Engine::Ref<ChainKillCounter> chainKillCounter,
                   Engine::Optional<Engine::Ref<HeadshotAmmoBonusManager>> headShotAmmoBonusManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    void FirstInitialize();
    void Initialize();
    void BeforeHide() {
        m_HudShown = false;
        UnHookChainKillEvents();
    }
    void HookChainKillEvents();
    void UnHookChainKillEvents();
    /// Shows or hides the panel, popping it when animated.
    void SetObject(bool active, bool animate);

    bool isShown() const { return m_Shown; }
    int lastKillAmount() const { return m_LastKillAmount; }

private:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnChainKillCountChanged(int killAmount);
    void OnChainKillEnd();
    void OnBonusApplied(int32_t bonusAmount);
    void PlayStamp();
    void HideBonus();
    void KillPopTweens();
    static void KillAll(std::vector<Engine::Tween>& tweens);

    Engine::Ref<Engine::CanvasGroup> m_GuiPart;
    Engine::Ref<Engine::Image> m_ProgressBar;
    Engine::Ref<CounterGui> m_DisplayCounterGui;
    Engine::Ref<Engine::Image> m_SkullImage;
    Engine::Ref<Engine::Image> m_CrossImage;
    Engine::Ref<Engine::Image> m_BonusBackground;
    Engine::Ref<Engine::Text> m_BonusText;
    float m_DurationCoefficient = 1;
    float m_Frame = 0.016666668f;

    Engine::Ref<ChainKillCounter> m_Counter;
    Engine::Ref<HeadshotAmmoBonusManager> m_HeadShotAmmoBonusManager;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    bool m_Shown = false;
    int m_LastKillAmount = 0;
    bool m_ConnectedEvents = false;
    bool m_HudShown = false;
    std::string m_BonusTextContent;
    std::vector<Engine::Tween> m_ProgressTweenList;
    std::vector<Engine::Tween> m_BonusTweenList;
    Engine::Tween m_ActivationFadeTween;
    Engine::Tween m_ActivationScaleTween;
};

}  // namespace Kelvo
