#include "game/menu/tasks/calendars/CalendarGuiRecord.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/chrome/CountdownText.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/tasks/calendars/CalendarDaysLeft.h"
#include "game/menu/tasks/calendars/CalendarDialog.h"
#include "game/menu/tasks/calendars/CalendarRewardMediumGui.h"
#include "game/model/calendars/Calendar.h"
#include "game/model/calendars/CalendarDay.h"

namespace Kelvo {

KELVO_REGISTER(CalendarGuiRecord);

void CalendarGuiRecord::Describe(Engine::Type<CalendarGuiRecord>& type) {
    type.Name("Kelvo::CalendarGuiRecord")
        .Base<Engine::Component>()
        .Field("m_Button", &CalendarGuiRecord::m_Button)
        .Field("m_Notification", &CalendarGuiRecord::m_Notification)
        .Field("m_Title", &CalendarGuiRecord::m_Title)
        .Field("m_TimeText", &CalendarGuiRecord::m_TimeText)
        .Field("m_RewardRecords", &CalendarGuiRecord::m_RewardRecords)
        .Field("m_LastReward", &CalendarGuiRecord::m_LastReward)
        .Field("m_XDaysPart", &CalendarGuiRecord::m_XDaysPart)
        .Field("m_TimeTillLast", &CalendarGuiRecord::m_TimeTillLast)
        .Field("m_TodayPart", &CalendarGuiRecord::m_TodayPart)
        .Field("m_ClaimPart", &CalendarGuiRecord::m_ClaimPart)
        .Field("m_ClaimedPart", &CalendarGuiRecord::m_ClaimedPart)
        .Field("m_TimeTillNext", &CalendarGuiRecord::m_TimeTillNext);
}

void CalendarGuiRecord::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                  Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                                  Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                  Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_Localization = std::move(localization.value);
    m_GuiModule = std::move(guiModule);
    m_DialogCache = std::move(dialogCache.value);
    if (menu.value) m_CalendarDialog = menu.value->Reference<CalendarDialog>();
}

void CalendarGuiRecord::Initialize(Engine::Ref<Calendar> calendar) {
    m_Calendar = std::move(calendar);
    m_IsExpireCalendar = m_Calendar->isTimeLimitedCalendar();
    if (m_Notification) m_Notification->SetActive(m_Calendar->hasNotification());
    if (m_Title) {
        m_Title->SetText(m_Calendar->calendarName());
        m_Title->SetColor(m_IsExpireCalendar ? KelvoColors::goldCalendar() : KelvoColors::azure());
    }
    if (m_TimeText) m_TimeText->gameObject().SetActive(m_IsExpireCalendar);
    if (m_IsExpireCalendar) UpdateTime(m_Calendar->remainingSeconds(), true);
    FillDays();
    FillDaysLeft();
    const bool canClaim = m_Calendar->canClaim();
    if (m_ClaimPart) m_ClaimPart->SetActive(canClaim);
    m_UpdatingTime = !canClaim;
    if (m_ClaimedPart) m_ClaimedPart->SetActive(m_UpdatingTime);
    if (m_UpdatingTime) UpdateNextRewardTime(m_Calendar->timeTillNext(), true);
    if (!std::exchange(m_ConnectedEvents, true) && m_Button) m_Button->onClick.Add(this, &CalendarGuiRecord::OnClick);
}

void CalendarGuiRecord::FillDays() {
    const int32_t current = m_Calendar->currentDayIndex();
    const auto window = m_Calendar->GetActualRewardsToShow(static_cast<int32_t>(m_RewardRecords.size()));
    for (size_t i = 0; i < m_RewardRecords.size(); ++i) {
        const auto& cell = m_RewardRecords[i];
        if (!cell) continue;
        cell->gameObject().SetActive(i < window.size());
        if (i < window.size()) cell->InitializeCalendarDay(*window[i], current);
    }
    const auto last = m_Calendar->lastDay();
    if (!m_LastReward) return;
    m_LastReward->gameObject().SetActive(static_cast<bool>(last));
    if (last) m_LastReward->InitializeCalendarDay(*last, current);
}

void CalendarGuiRecord::FillDaysLeft() {
    CalendarDaysLeft::Show(m_Calendar->daysTillFinal(), m_XDaysPart.get(), m_TodayPart.get(), m_TimeTillLast.get(),
                           m_Localization.get());
}

void CalendarGuiRecord::UpdateTime(int64_t remaining, bool forced) {
    m_ExpiryTime.Write(m_TimeText.get(), m_Localization.get(), CountdownText::Clamp(remaining), forced,
                       "ID_ExpiresInX");
}

void CalendarGuiRecord::UpdateNextRewardTime(int64_t remaining, bool forced) {
    m_NextRewardTime.Write(m_TimeTillNext.get(), m_Localization.get(), CountdownText::Clamp(remaining), forced,
                           "ID_NextRewardInX");
}

void CalendarGuiRecord::Update() {
    if (!m_Calendar) return;
    if (m_UpdatingTime) UpdateNextRewardTime(m_Calendar->timeTillNext(), false);
    if (m_IsExpireCalendar) UpdateTime(m_Calendar->remainingSeconds(), false);
}

void CalendarGuiRecord::OnClick() {
    if (!m_Calendar || !m_CalendarDialog) return;
    if (m_DialogCache) m_DialogCache->SetCalendar(m_Calendar);
    if (const auto dialog = m_CalendarDialog->Value()) m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

void CalendarGuiRecord::BeforeHide() {
    if (std::exchange(m_ConnectedEvents, false) && m_Button) m_Button->onClick.RemoveAll(this);
    for (const auto& cell : m_RewardRecords)
        if (cell) cell->BeforeHide();
    if (m_LastReward) m_LastReward->BeforeHide();
}

void CalendarGuiRecord::OnDestroy() {
    BeforeHide();
    Component::OnDestroy();
}

}  // namespace Kelvo
