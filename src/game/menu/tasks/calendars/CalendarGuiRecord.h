#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/menu/chrome/CountdownText.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIModule;
template <class T>
class GUIReference;
class GUIMenu;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class Calendar;
class CalendarDialog;
class CalendarRewardMediumGui;
class DialogCache;

/// The row of a login calendar on the calendars tab: its name, the days from today in small cells beside the
/// last day, the days left, and the claim prompt or the time to the next day. A tap opens the calendar.
class CalendarGuiRecord : public Engine::Component {
public:
    static void Describe(Engine::Type<CalendarGuiRecord>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    void Initialize(Engine::Ref<Calendar> calendar);
    void BeforeHide();
    const Engine::Ref<Calendar>& calendar() const { return m_Calendar; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void FillDays();
    void FillDaysLeft();
    void UpdateTime(int64_t remaining, bool forced);
    void UpdateNextRewardTime(int64_t remaining, bool forced);
    void OnClick();

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::GameObject> m_Notification;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Text> m_TimeText;
    std::vector<Engine::Ref<CalendarRewardMediumGui>> m_RewardRecords;
    Engine::Ref<CalendarRewardMediumGui> m_LastReward;
    Engine::Ref<Engine::GameObject> m_XDaysPart;
    Engine::Ref<Engine::Text> m_TimeTillLast;
    Engine::Ref<Engine::GameObject> m_TodayPart;
    Engine::Ref<Engine::GameObject> m_ClaimPart;
    Engine::Ref<Engine::GameObject> m_ClaimedPart;
    Engine::Ref<Engine::Text> m_TimeTillNext;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::GUIReference<CalendarDialog>> m_CalendarDialog;
    Engine::Ref<Calendar> m_Calendar;
    bool m_ConnectedEvents = false;
    bool m_UpdatingTime = false;
    bool m_IsExpireCalendar = false;
    CountdownText m_ExpiryTime;
    CountdownText m_NextRewardTime;
};

}  // namespace Kelvo
