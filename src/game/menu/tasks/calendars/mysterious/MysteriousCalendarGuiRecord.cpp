/*
 * Fills the calendar's row from the manager's data and opens the calendar dialog on a tap.
 * Initialize sets the day cells, the days left and either the claim part or the claimed part, and
 * may be called again to refresh the row. Once today is claimed, m_UpdatingTime lets Update
 * rewrite the countdown each frame. BeforeHide undoes this by removing the listener, stopping the
 * countdown and hiding the cells, so the row must be initialized again before it is reused.
 */
#include "game/menu/tasks/calendars/mysterious/MysteriousCalendarGuiRecord.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/tasks/calendars/CalendarDaysLeft.h"
#include "game/menu/tasks/calendars/cards/CalendarRewardSmallGui.h"
#include "game/menu/tasks/calendars/mysterious/MysteriousCalendarDialog.h"
#include "game/model/calendars/mysterious/MysteriousCalendarManager.h"
#include "game/model/data/store/MysteriousCalendarData.h"

namespace Kelvo {

KELVO_REGISTER(MysteriousCalendarGuiRecord);

void MysteriousCalendarGuiRecord::Describe(Engine::Type<MysteriousCalendarGuiRecord>& type) {
    using R = MysteriousCalendarGuiRecord;
    type.Name("Kelvo::MysteriousCalendarGuiRecord")
        .Base<Engine::Component>()
        .Field("m_Button", &R::m_Button)
        .Field("m_Notification", &R::m_Notification)
        .Field("m_RewardRecords", &R::m_RewardRecords)
        .Field("m_XDaysPart", &R::m_XDaysPart)
        .Field("m_TimeTillLast", &R::m_TimeTillLast)
        .Field("m_TodayPart", &R::m_TodayPart)
        .Field("m_ClaimPart", &R::m_ClaimPart)
        .Field("m_ClaimedPart", &R::m_ClaimedPart)
        .Field("m_TimeTillNext", &R::m_TimeTillNext)
        .Field("m_NextArrow", &R::m_NextArrow);
}

void MysteriousCalendarGuiRecord::Construct(
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
    Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
    Engine::Ref<MysteriousCalendar::MysteriousCalendarManager> manager,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_Localization = std::move(localization.value);
    m_GuiModule = std::move(guiModule);
    m_Manager = std::move(manager);
    if (menu.value) m_CalendarDialog = menu.value->Reference<MysteriousCalendarDialog>();
}

void MysteriousCalendarGuiRecord::Initialize() {
    const auto& data = m_Manager->data();
    // Without data the row stays as it is, and the button gets no listener from this call.
    if (!data) return;
    if (m_Notification) m_Notification->SetActive(data->hasNotification());
    FillDays();
    // Must come before the countdown below, because it sets m_IsLastDay, which picks the
    // countdown's caption.
    FillDaysLeft();
    const bool claimed = data->isDayClaimed();
    if (m_ClaimPart) m_ClaimPart->SetActive(!claimed);
    if (m_ClaimedPart) m_ClaimedPart->SetActive(claimed);
    // The countdown belongs to the claimed state; while today's claim is open, Update has nothing
    // to write.
    m_UpdatingTime = claimed;
    if (m_UpdatingTime) UpdateNextRewardTime(data->timeTillNext(), true);
    // The flag is set as it is read, so repeated calls to Initialize add the click listener once,
    // and one tap opens one dialog.
    if (!std::exchange(m_ConnectedEvents, true) && m_Button)
        m_Button->onClick.Add(this, &MysteriousCalendarGuiRecord::OnClick);
}

void MysteriousCalendarGuiRecord::FillDays() {
    const auto& data = m_Manager->data();
    // Asks for as many days as the layout has cells. If three cells get two days, the third is
    // switched off.
    const auto window = data->GetActualRewardsToShow(static_cast<int32_t>(m_RewardRecords.size()));
    for (size_t i = 0; i < m_RewardRecords.size(); ++i) {
        const auto& cell = m_RewardRecords[i];
        cell->gameObject().SetActive(i < window.size());
        if (i < window.size()) cell->InitializeMysteryCalendarDay(*window[i], data->currentDayIndex());
    }
}

void MysteriousCalendarGuiRecord::FillDaysLeft() {
    const int32_t left = m_Manager->data()->daysTillFinal();
    // With no days left there is no next reward in this calendar, so the countdown announces a new
    // calendar instead.
    m_IsLastDay = left == 0;
    CalendarDaysLeft::Show(left, m_XDaysPart.get(), m_TodayPart.get(), m_TimeTillLast.get(), m_Localization.get());
}

// Clamps the time before it is written. Initialize passes forced as true for the first text, and
// Update passes false for the frames that follow.
void MysteriousCalendarGuiRecord::UpdateNextRewardTime(int64_t remaining, bool forced) {
    m_NextRewardTime.WriteBeside(m_NextArrow.get(), m_TimeTillNext.get(), m_Localization.get(),
                                 CountdownText::Clamp(remaining), forced,
                                 m_IsLastDay ? "ID_NewCalendarInX" : "ID_NextRewardInX");
}

void MysteriousCalendarGuiRecord::Update() {
    // The data is checked again here, since Update runs long after Initialize made its own check.
    if (m_UpdatingTime && m_Manager->data()) UpdateNextRewardTime(m_Manager->data()->timeTillNext(), false);
}

void MysteriousCalendarGuiRecord::OnClick() { ShowCalendar().Forget(); }

// Waits for the dialog to be available, then shows it; with no menu given at construction there is
// no reference and a tap does nothing.
Engine::Task<> MysteriousCalendarGuiRecord::ShowCalendar() {
    if (!m_CalendarDialog) co_return;
    const auto dialog = co_await m_CalendarDialog->GetValueAsync();
    if (!dialog) co_return;
    m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

void MysteriousCalendarGuiRecord::BeforeHide() {
    // Clearing the flag lets the next Initialize add the listener again, and makes a second
    // BeforeHide skip the removal.
    if (std::exchange(m_ConnectedEvents, false) && m_Button) m_Button->onClick.RemoveAll(this);
    m_UpdatingTime = false;
    for (const auto& cell : m_RewardRecords) {
        cell->BeforeHide();
        cell->gameObject().SetActive(false);
    }
}

void MysteriousCalendarGuiRecord::OnDestroy() {
    // Covers a row destroyed while still shown; after an earlier BeforeHide the repeat does no
    // harm, as the flags are already cleared.
    BeforeHide();
    Component::OnDestroy();
}

}  // namespace Kelvo
