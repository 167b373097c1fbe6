#include "game/menu/tasks/calendars/CalendarsGuiManager.h"

#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/rewards/RewardDialog.h"
#include "game/model/calendars/Calendar.h"
#include "game/model/calendars/CalendarsManager.h"
#include "game/model/data/store/CalendarsData.h"

namespace Kelvo {

KELVO_REGISTER(CalendarsGuiManager);

void CalendarsGuiManager::Construct(Engine::Ref<CalendarsManager> calendarsManager,
                                    Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_CalendarsManager = std::move(calendarsManager);
    m_DialogCache = std::move(dialogCache.value);
    m_Localization = std::move(localization.value);
    if (menu.value) m_RewardDialog = menu.value->Reference<RewardDialog>();
}

Engine::Task<> CalendarsGuiManager::InitAsync() {
    if (const auto& data = m_CalendarsManager->data()) {
        data->CalendarRewardClaimed.Add(this, &CalendarsGuiManager::OnCalendarRewardClaimed);
        m_Subscribed = true;
    }
    // TODO(calendars): a finished calendar's successor is presented by the transition dialog.
    co_await GameManager::InitAsync();
}

void CalendarsGuiManager::Dispose() {
    GameManager::Dispose();
    if (std::exchange(m_Subscribed, false))
        if (const auto& data = m_CalendarsManager->data()) data->CalendarRewardClaimed.RemoveAll(this);
}

void CalendarsGuiManager::OnCalendarRewardClaimed(const std::string& calendarId) { ShowReward(calendarId).Forget(); }

Engine::Task<> CalendarsGuiManager::ShowReward(std::string calendarId) {
    const auto& data = m_CalendarsManager->data();
    const auto calendar = data ? data->GetCalendar(calendarId) : nullptr;
    if (!calendar) co_return;
    if (m_DialogCache) {
        if (calendar->allClaimed() && calendar->repetitiveCalendar()) m_DialogCache->SetPreviousCalendar(calendar);
        m_DialogCache->SetCalendar(calendar);
    }
    const auto reward = calendar->todayReward();
    if (!reward) {
        // The claim was made on a calendar that a reload has replaced since: there is nothing of it to show.
        Engine::Log::Error("Should not happen calendar: {} day: {}", calendarId, calendar->currentDayIndex() + 1);
        co_return;
    }
    const auto dialog = m_RewardDialog ? co_await m_RewardDialog->GetValueAsync() : Engine::Ref<RewardDialog>();
    if (!dialog) co_return;
    const std::string title = m_Localization ? m_Localization->Localize("ID_CalendarReward") : "ID_CalendarReward";
    dialog->ShowOnTop({reward}, title);
}

}  // namespace Kelvo
