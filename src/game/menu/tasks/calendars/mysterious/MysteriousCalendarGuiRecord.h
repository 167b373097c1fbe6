#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "game/menu/chrome/CountdownText.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class GUIModule;
class LocalizationModule;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CalendarRewardSmallGui;
class MysteriousCalendarDialog;
namespace MysteriousCalendar {
class MysteriousCalendarManager;
}

/// The mysterious calendar's row on the calendars tab: the days from today in small cells, the days left to the
/// final reward, and the roll prompt or the time to the next day. A tap opens the calendar.
class MysteriousCalendarGuiRecord : public Engine::Component {
public:
    static void Describe(Engine::Type<MysteriousCalendarGuiRecord>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                   Engine::Ref<MysteriousCalendar::MysteriousCalendarManager> manager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    void Initialize();
    void BeforeHide();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void FillDays();
    void FillDaysLeft();
    void UpdateNextRewardTime(int64_t remaining, bool forced);
    void OnClick();
    Engine::Task<> ShowCalendar();

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::GameObject> m_Notification;
    std::vector<Engine::Ref<CalendarRewardSmallGui>> m_RewardRecords;
    Engine::Ref<Engine::GameObject> m_XDaysPart;
    Engine::Ref<Engine::Text> m_TimeTillLast;
    Engine::Ref<Engine::GameObject> m_TodayPart;
    Engine::Ref<Engine::GameObject> m_ClaimPart;
    Engine::Ref<Engine::GameObject> m_ClaimedPart;
    Engine::Ref<Engine::Text> m_TimeTillNext;
    /// The arrow that stands centred with the time to the next reward.
    Engine::Ref<Engine::Image> m_NextArrow;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<MysteriousCalendar::MysteriousCalendarManager> m_Manager;
    Engine::Ref<Tarnwick::Core::GUIReference<MysteriousCalendarDialog>> m_CalendarDialog;
    bool m_ConnectedEvents = false;
    bool m_UpdatingTime = false;
    bool m_IsLastDay = false;
    CountdownText m_NextRewardTime;
};

}  // namespace Kelvo
