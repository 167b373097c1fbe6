#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/model/calendars/mysterious/CalendarReward.h"
#include "game/model/calendars/mysterious/MysteriousCalendarState.h"

namespace Engine {
class Button;
class CanvasGroup;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class GUIModule;
class LocalizationModule;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class MysteriousCalendarSlotRewardGui;
class RewardDialog;
class RewardManagerGui;
namespace MysteriousCalendar {
class MysteriousCalendarManager;
}

/// One slot of the mysterious calendar's machine. While the server draws, two card holders take turns in the
/// slot's window, each half a turn, showing random possible rewards; once the slot's finish time has come and its
/// reward is known, the next card to come in is the reward, which lands above the claim button. The claim opens
/// the reward dialog and takes the slot's reward as today's.
class MysteriousCalendarSlotGui : public Engine::Component {
public:
    using RollingStopped = std::function<void()>;
    static constexpr float DURATION = 0.3f;

    static void Describe(Engine::Type<MysteriousCalendarSlotGui>& type);
    void Construct(Engine::Ref<MysteriousCalendar::MysteriousCalendarManager> manager,
                   Engine::Optional<Engine::Ref<RewardManagerGui>> rewardManager,
                   Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    void FirstInitialize(int32_t index);
    void Initialize(const Engine::Ref<MysteriousCalendar::CalendarReward>& calendarReward,
                    MysteriousCalendar::MysteriousCalendarState state);
    void StartAnimation(bool isFirst, float slotDelay);
    /// The earliest real time to land, the reward to land on, and what to run once landed.
    void FinishRoll(double finishTime, Engine::Ref<MysteriousCalendar::CalendarReward> slotReward,
                    RollingStopped rollingStopped);
    /// Lands at once when the reward is known, else as soon as it is.
    void Skip();
    void FinishRollStuff();
    void AnimateClaimed(bool claimedThisOne);
    void BeforeHide();
    void BeforeDestroy();

private:
    void OnClaimClicked();
    Engine::Task<> ShowRewardDialog();
    void KillTweens();
    void KillMovement();
    void SetClaimable(bool claimable, float alpha);
    void StartRolling();
    /// Half a turn: `incoming` comes in from the top while `outgoing` leaves at the bottom.
    void CardDown(bool firstIncoming);
    void SecondCardDown() { CardDown(true); }
    void FirstCardDown() { CardDown(false); }
    void ShowFinalReward(MysteriousCalendarSlotRewardGui& landing, MysteriousCalendarSlotRewardGui& leaving);
    void RestoreRolling();
    Engine::Ref<MysteriousCalendar::CalendarReward> NextPossibility();
    void Move(MysteriousCalendarSlotRewardGui& holder, float y, const Engine::AnimationCurve* curve);
    void Place(MysteriousCalendarSlotRewardGui& holder, float y);
    void After(float seconds, void (MysteriousCalendarSlotGui::*step)());
    bool isFinished() const;

    Engine::Ref<MysteriousCalendarSlotRewardGui> m_FirstReward;
    Engine::Ref<MysteriousCalendarSlotRewardGui> m_SecondReward;
    Engine::Ref<Engine::CanvasGroup> m_ClaimCanvasGroup;
    Engine::Ref<Engine::Button> m_ClaimButton;
    /// Slow at first, then at full speed.
    Engine::AnimationCurve m_StartRollCurve{{{0, 0, 0, 0}, {1, 1, 2, 2}}};
    /// Fast, a little past the mark, and back.
    Engine::AnimationCurve m_EndRollCurve{{{0, 0, 2.5f, 2.5f}, {0.7f, 1.06f, 0, 0}, {1, 1, 0, 0}}};
    float m_TopPositionY = 350;
    float m_ClaimPositionY = 20;
    float m_MiddlePositionY = 0;
    float m_BottomPositionY = -350;
    /// The seconds a card takes for half a turn.
    float m_HalfSpeed = 0.6f;

    Engine::Ref<MysteriousCalendar::MysteriousCalendarManager> m_Manager;
    Engine::Ref<RewardManagerGui> m_RewardManager;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::GUIReference<RewardDialog>> m_RewardDialog;

    int32_t m_Index = 0;
    std::vector<Engine::Tween> m_TweenList;
    std::vector<Engine::Tween> m_FadeTweenList;
    Engine::Ref<MysteriousCalendar::CalendarReward> m_SlotReward;
    double m_FinishTime = 0;
    std::vector<Engine::Ref<MysteriousCalendar::CalendarReward>> m_ShuffledPossibilities;
    size_t m_ShuffledIndex = 0;
    CalendarRarity m_Rarity = CalendarRarity::Common;
    RollingStopped m_RollingStopped;
    bool m_SkipClicked = false;
    bool m_IsRolling = false;
};

}  // namespace Kelvo
