#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/WidgetNames.h"

namespace Tarnwick::Core {
class GUIMenu;
class GUIModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CrateData;
class DialogCache;
class Hero;
class HeroSmallCardSimplified;

/// A crate's bonus card: the card of one of the heroes its bonus may grant, under a question mark, with the cards it
/// gives. With several candidates it swaps to the next one every 1.5 s; a tap opens the shown hero's details.
class BonusCrateCardHeroRewardGui : public Engine::Component {
public:
    static void Describe(Engine::Type<BonusCrateCardHeroRewardGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    void Initialize(const CrateData& data, bool showTopLabel);
    void BeforeHide();

    /// The candidate the card shows at rest.
    int32_t heroesIndex() const { return m_HeroesIndex; }
    bool isAnimating() const { return m_IsAnimating; }

    static constexpr float kSwitchEvery = 1.5f;
    static constexpr float kSwapDone = 0.6f;

private:
    void OnEnable() override;
    void StartCycling();
    void StopCycling();
    void Switch();
    void FinishSwitch();
    void SetRestingLook();
    void KillTweens();
    void OnClicked();

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::RectTransform> m_TopPart;
    Engine::Ref<Engine::CanvasGroup> m_AnimationCardCanvasGroup;
    Engine::Ref<HeroSmallCardSimplified> m_AnimationCardHeroSmallCard;
    Engine::Ref<Engine::CanvasGroup> m_CardCanvasGroup;
    Engine::Ref<HeroSmallCardSimplified> m_CardHeroSmallCard;
    Engine::Ref<Engine::Text> m_QuestionMark;
    Engine::Ref<Engine::Text> m_Amount;
    /// The question mark's swell over a switch: 0 is its resting size, 1 its largest.
    Engine::AnimationCurve m_QuestionScaleCurve{{{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}}};

    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::GUIMenu> m_Menu;
    bool m_HasTop = false;
    std::vector<Engine::Ref<Hero>> m_Heroes;
    int32_t m_HeroesIndex = 0;
    bool m_ButtonInitialized = false;
    bool m_IsAnimating = false;
    std::vector<Engine::Tween> m_TweenList;
};

}  // namespace Kelvo
