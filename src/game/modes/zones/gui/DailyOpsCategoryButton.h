#pragma once
#include <cstdint>

#include "engine/core/Curve.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/menu/heroes/textures/HeroBigPicture.h"
#include "game/menu/widgets/HighlightPulse.h"
#include "game/modes/zones/gui/DailyOpsGui.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RawImage;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class GuiPool;
class LocalizationModule;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DailyOpsManager;
class DailyOpsMissionsScreen;
class GameReward;
class HeroManager;
class RewardCardGui;
class SelectDailyOpsManager;

/// One category of the daily ops screen: its element, whether it is open today, opens tomorrow or is closed, the
/// wins left today, when its day ends or starts, its weekdays, its hero and the item card its furthest open daily op
/// gives. Today's categories glow and pulse. A tap opens the missions screen on the category, in every state.
class DailyOpsCategoryButton : public Engine::Component {
public:
    static void Describe(Engine::Type<DailyOpsCategoryButton>& type);
    void Construct(Engine::Optional<Engine::Ref<DailyOpsManager>> dailyOpsManager,
                   Engine::Optional<Engine::Ref<SelectDailyOpsManager>> selection,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu = {},
                   Engine::Optional<Engine::Ref<HeroManager>> heroManager = {},
                   Engine::Optional<Engine::Ref<HeroBigTextureManager>> heroTextures = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool = {});

    void Initialize(ElementType type, Engine::Ref<GameReward> reward);
    void UpdateRemainingWins();
    void UpdateTime(bool forced);
    ElementType category() const { return m_ElementCategory; }
    DailyOpsGui::DailyOpState state() const { return m_DailyOpState; }
    bool highlighted() const { return m_Highlight.running(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnButtonClicked();
    void SetColours(bool today);
    void ShowHero(bool today);
    void InitializeReward(const Engine::Ref<GameReward>& reward);
    void ReturnReward();
    void SetHighlightAnimation(bool animate);
    void StartHighlightAnimation();
    void StopHighlightAnimation();

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Image> m_Icon;
    Engine::Ref<Engine::Image> m_Glow;
    Engine::Ref<Engine::Image> m_Border;
    Engine::Ref<Engine::RawImage> m_HeroImage;
    Engine::Ref<Engine::CanvasGroup> m_RewardCanvasGroup;
    // Each highlight layer fades in and out again over its second.
    Engine::Ref<Engine::Image> m_HighlightInner;
    Engine::AnimationCurve m_HighlightInnerAlphaCurve{{{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}}};
    Engine::Ref<Engine::Image> m_HighlightMiddle;
    Engine::AnimationCurve m_HighlightMiddleAlphaCurve{{{0, 0, 0, 0}, {0.4f, 0.8f, 0, 0}, {1, 0, 0, 0}}};
    Engine::Ref<Engine::Image> m_HighlightOuter;
    Engine::AnimationCurve m_HighlightOuterAlphaCurve{{{0, 0, 0, 0}, {0.3f, 0.5f, 0, 0}, {1, 0, 0, 0}}};
    Engine::Ref<Engine::GameObject> m_WinsGroup;
    Engine::Ref<Engine::Text> m_WinsText;
    Engine::Ref<Engine::GameObject> m_DurationGroup;
    Engine::Ref<Engine::Text> m_DurationText;
    Engine::Ref<Engine::Text> m_ActiveDaysText;

    Engine::Ref<DailyOpsManager> m_DailyOpsManager;
    Engine::Ref<SelectDailyOpsManager> m_Selection;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::GUIReference<DailyOpsMissionsScreen>> m_MissionsScreen;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    HeroBigPicture m_HeroPicture;
    Engine::Ref<RewardCardGui> m_RewardRecord;
    ElementType m_ElementCategory = ElementType::None;
    DailyOpsGui::DailyOpState m_DailyOpState = DailyOpsGui::DailyOpState::Locked;
    int32_t m_ShownTime = -1;
    HighlightPulse m_Highlight;
    bool m_EventConnected = false;
    bool m_ClickConnected = false;
};

}  // namespace Kelvo
