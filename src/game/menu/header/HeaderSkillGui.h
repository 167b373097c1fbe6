/*
 * Declares the skill-point counter on top of HeaderCurrencyGui. Its state is small: the number on
 * screen, the last time count used for the hint, and one tween for both fades. Data events and
 * loaded data drive the number, while Update drives the hint's time. The localization, GUI module
 * and purchase dialog are optional, and the methods that use them check for them first.
 */
#pragma once
#include <cstdint>

#include "engine/tween/Tween.h"
#include "game/menu/header/HeaderCurrencyGui.h"

namespace Engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class EventAggregator;
class IGetDataServerAction;
class GUIModule;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class HeroManager;
class HeroSkillPointsManager;
class SkillPointsPurchaseDialog;

/// The skill-point counter: points and their cap, and a hint with the time to the next point. A tap shows the
/// hint while the points pay for the shown hero's skill, and offers more points when they do not.
class HeaderSkillGui : public HeaderCurrencyGui {
public:
    static void Describe(Engine::Type<HeaderSkillGui>& type) {
        type.Name("Kelvo::HeaderSkillGui")
            .Base<HeaderCurrencyGui>()
            .Field("m_SkillPointsButton", &HeaderSkillGui::m_SkillPointsButton)
            .Field("m_SkillPointsCanvasGroup", &HeaderSkillGui::m_SkillPointsCanvasGroup)
            .Field("m_SkillPointsHintText", &HeaderSkillGui::m_SkillPointsHintText)
            .Field("m_HeroSkillPoints", &HeaderSkillGui::m_HeroSkillPoints)
            .Field("m_WindowAnimationDuration", &HeaderSkillGui::m_WindowAnimationDuration);
    }
    void Construct(Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                   Engine::Ref<HeroSkillPointsManager> heroSkillPointsManager, Engine::Ref<HeroManager> heroManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule = {},
                   Engine::Optional<Engine::Ref<SkillPointsPurchaseDialog>> purchaseDialog = {});

    bool hintShown() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    // Not forced, so most calls end after comparing the remaining time with the last count.
    void Update() override { UpdateHint(false); }
    void SetUp();
    // Loaded data sets the number at once and also forces the hint text.
    void OnDataLoaded(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>&) { SetUp(); }
    void OnSkillPointsChanged(int32_t points);
    void OnClick();
    void Write();
    // When forced, the text is written even if the time count is unchanged.
    void UpdateHint(bool forced);
    void ShowHint();
    void CloseHint();

    Engine::Ref<Engine::Button> m_SkillPointsButton;
    Engine::Ref<Engine::CanvasGroup> m_SkillPointsCanvasGroup;
    Engine::Ref<Engine::Text> m_SkillPointsHintText;
    Engine::Ref<Engine::Text> m_HeroSkillPoints;
    Engine::Ref<Tarnwick::Core::EventAggregator> m_EventAggregator;
    // Without it the hint keeps the text it has.
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<SkillPointsPurchaseDialog> m_PurchaseDialog;
    Engine::Ref<HeroSkillPointsManager> m_HeroSkillPointsManager;
    Engine::Ref<HeroManager> m_HeroManager;
    // The count last used for the hint, in steps and not always in seconds. It starts at -1, which
    // no remaining time of zero or more can match, so the first update gets through.
    int m_RemainingSeconds = -1;
    // The number on screen, which trails the manager's total during a count.
    int m_SkillPoints = 0;
    // Length of each fade, in or out; Describe exposes it, so 0.2 is only the default.
    float m_WindowAnimationDuration = 0.2f;
    Engine::Tween m_HintTween;
};

}  // namespace Kelvo
