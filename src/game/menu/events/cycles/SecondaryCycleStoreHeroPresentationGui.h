#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/menu/rewards/RewardDetails.h"

namespace Engine {
class Button;
class CanvasGroup;
}  // namespace Engine

namespace Kelvo {

class Hero;
class HeroSmallCardSimplified;

/// The seasonal store's heroes on the store hint, one after the other: every 1.5 s the next card fades in over the
/// shown one. A tap opens the shown hero's full details.
class SecondaryCycleStoreHeroPresentationGui : public Engine::Component {
public:
    static void Describe(Engine::Type<SecondaryCycleStoreHeroPresentationGui>& type);
    void Construct(Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    static constexpr float kSwitchSeconds = 1.5f;
    static constexpr float kFadeSeconds = 0.40000004f;
    static constexpr float kSettleSeconds = 0.6f;

    void Initialize(const std::vector<Engine::Ref<Hero>>& heroes);
    void StartAnimation();
    void SwitchHero();
    void StopAnimation();
    void StopTween();
    void BeforeHide();

    const Engine::Ref<Hero>& currentHero() const;

private:
    void OnButtonClicked();
    void OnDestroy() override { StopTween(); }

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::CanvasGroup> m_CardCanvasGroup;
    Engine::Ref<HeroSmallCardSimplified> m_CardHeroSmallCard;
    Engine::Ref<Engine::CanvasGroup> m_AnimationCardCanvasGroup;
    Engine::Ref<HeroSmallCardSimplified> m_AnimationCardHeroSmallCard;

    RewardDetails m_Details;
    std::vector<Engine::Ref<Hero>> m_Heroes;
    size_t m_HeroesIndex = 0;
    bool m_ButtonInitialized = false;
    bool m_IsAnimating = false;
    std::vector<Engine::Tween> m_TweenList;
};

}  // namespace Kelvo
