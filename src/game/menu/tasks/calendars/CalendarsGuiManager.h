#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"

namespace Tarnwick::Core {
class GUIDialog;
class GUIMenu;
class GUIModule;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class Calendar;
class CalendarDialog;
class CalendarRewardDialog;
class CalendarTransitionDialog;
class CalendarsManager;
class DialogCache;
class MysteriousCalendarCongratulationsDialog;
namespace MysteriousCalendar {
class MysteriousCalendarManager;
}

/// Turns the calendars' events into dialogs: the reward dialog on every claim, and the transition dialog once a
/// finished repeating calendar has been replaced, after the reward and any hero celebration it led to have closed;
/// the mysterious calendar's congratulations once its seventh reward is taken and shown.
class CalendarsGuiManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<CalendarsGuiManager>& type) {
        type.Name("Kelvo::CalendarsGuiManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(
        Engine::Ref<CalendarsManager> calendarsManager,
        Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
        Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
        Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
        Engine::Optional<Engine::Ref<MysteriousCalendar::MysteriousCalendarManager>> mysteriousCalendar = {});

    Engine::Task<> InitAsync() override;
    void Dispose() override;

    /// The calendar's dialog, ready to show with that calendar; none without a menu.
    Engine::Ref<Tarnwick::Core::GUIDialog> PrepareDialog(const Engine::Ref<Calendar>& calendar);

private:
    void OnCalendarRewardClaimed(const std::string& calendarId);
    void OnNewCalendarWasGenerated();
    void OnMysteriousCalendarClaimed(int32_t claimedIndex);
    Engine::Task<> ShowCongratulations();
    Engine::Task<> ShowReward();
    Engine::Task<> ShowTransition();
    /// Whether a dialog that the transition waits for is still up: the reward, or a hero celebration it opened.
    bool IsRewardFlowVisible() const;
    template <class T>
    bool IsVisible() const;

    Engine::Ref<CalendarsManager> m_CalendarsManager;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::GUIReference<CalendarDialog>> m_CalendarDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<CalendarRewardDialog>> m_CalendarRewardDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<CalendarTransitionDialog>> m_CalendarTransitionDialog;
    Engine::Ref<MysteriousCalendar::MysteriousCalendarManager> m_MysteriousCalendarManager;
    Engine::Ref<Tarnwick::Core::GUIReference<MysteriousCalendarCongratulationsDialog>>
        m_MysteriousCalendarCongratulationsDialog;
    int m_RewardsLoading = 0;
    bool m_Subscribed = false;
    bool m_Disposed = false;
};

}  // namespace Kelvo
