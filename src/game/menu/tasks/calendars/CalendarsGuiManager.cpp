/*
 * Listens to the calendars' events and opens the matching dialogs through coroutines that load
 * each dialog first. DialogCache carries the calendar concerned, so it is filled before a load
 * begins. The transition and the congratulations poll frame by frame until the dialogs they must
 * follow are gone, with m_RewardsLoading covering a reward dialog that is still loading.
 * m_Disposed is checked again after each wait, because the manager may be disposed while a
 * coroutine is suspended.
 */
#include "game/menu/tasks/calendars/CalendarsGuiManager.h"

#include <algorithm>

#include "engine/tasks/Wait.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/heroes/detail/HeroDetailDialog.h"
#include "game/menu/heroes/evolve/HeroEvolveDialog.h"
#include "game/menu/heroes/unlock/HeroUnlockDialog.h"
#include "game/menu/rewards/RewardDialog.h"
#include "game/menu/tasks/calendars/CalendarDialog.h"
#include "game/menu/tasks/calendars/CalendarRewardDialog.h"
#include "game/menu/tasks/calendars/CalendarTransitionDialog.h"
#include "game/menu/tasks/calendars/mysterious/MysteriousCalendarCongratulationsDialog.h"
#include "game/model/calendars/Calendar.h"
#include "game/model/calendars/CalendarsManager.h"
#include "game/model/calendars/mysterious/MysteriousCalendarManager.h"
#include "game/model/data/store/CalendarsData.h"
#include "game/model/data/store/MysteriousCalendarData.h"

namespace Kelvo {

KELVO_REGISTER(CalendarsGuiManager);

namespace {
using Tarnwick::Core::GUIDialog;

// A null reference yields a null dialog, so callers need a single check for both a missing menu
// and a failed load.
template <class T>
Engine::Task<Engine::Ref<GUIDialog>> Load(Engine::Ref<Tarnwick::Core::GUIReference<T>> reference) {
    if (!reference) co_return nullptr;
    const auto dialog = co_await reference->GetValueAsync();
    co_return dialog.template As<GUIDialog>();
}
}  // namespace

void CalendarsGuiManager::Construct(
    Engine::Ref<CalendarsManager> calendarsManager, Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
    Engine::Optional<Engine::Ref<DialogCache>> dialogCache, Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
    Engine::Optional<Engine::Ref<MysteriousCalendar::MysteriousCalendarManager>> mysteriousCalendar) {
    m_CalendarsManager = std::move(calendarsManager);
    m_MysteriousCalendarManager = std::move(mysteriousCalendar.value);
    m_GuiModule = std::move(guiModule.value);
    m_DialogCache = std::move(dialogCache.value);
    // Without a menu the references stay null, and the loads built on them give no dialog.
    if (!menu.value) return;
    m_CalendarDialog = menu.value->Reference<CalendarDialog>();
    m_CalendarRewardDialog = menu.value->Reference<CalendarRewardDialog>();
    m_CalendarTransitionDialog = menu.value->Reference<CalendarTransitionDialog>();
    m_MysteriousCalendarCongratulationsDialog = menu.value->Reference<MysteriousCalendarCongratulationsDialog>();
}

Engine::Task<> CalendarsGuiManager::InitAsync() {
    // The data may be absent at this point. m_Subscribed records whether handlers were added, so
    // that Dispose removes them only then.
    if (const auto& data = m_CalendarsManager->data()) {
        data->CalendarRewardClaimed.Add(this, &CalendarsGuiManager::OnCalendarRewardClaimed);
        data->NewCalendarWasGenerated.Add(this, &CalendarsGuiManager::OnNewCalendarWasGenerated);
        m_Subscribed = true;
    }
    if (m_MysteriousCalendarManager)
        m_MysteriousCalendarManager->Claimed.Add(this, &CalendarsGuiManager::OnMysteriousCalendarClaimed);
    co_await GameManager::InitAsync();
}

void CalendarsGuiManager::Dispose() {
    // Set first, so that any coroutine resuming from here on ends without showing a dialog.
    m_Disposed = true;
    GameManager::Dispose();
    if (m_MysteriousCalendarManager) m_MysteriousCalendarManager->Claimed.RemoveAll(this);
    // The exchange clears the flag as it reads it, so a second Dispose stops here.
    if (!std::exchange(m_Subscribed, false)) return;
    if (const auto& data = m_CalendarsManager->data()) {
        data->CalendarRewardClaimed.RemoveAll(this);
        data->NewCalendarWasGenerated.RemoveAll(this);
    }
}

Engine::Ref<GUIDialog> CalendarsGuiManager::PrepareDialog(const Engine::Ref<Calendar>& calendar) {
    if (!calendar || !m_DialogCache || !m_CalendarDialog) return nullptr;
    // The cache is filled before the dialog is requested, and this calendar stays in it even if no
    // dialog comes back.
    m_DialogCache->SetCalendar(calendar);
    return m_CalendarDialog->Value().As<GUIDialog>();
}

void CalendarsGuiManager::OnCalendarRewardClaimed(const std::string& calendarId) {
    const auto& data = m_CalendarsManager->data();
    const auto calendar = data ? data->GetCalendar(calendarId) : nullptr;
    if (!calendar || !m_DialogCache) return;
    // The finished calendar is kept in a slot of its own, since the transition dialog needs it
    // after the current calendar has moved on. A claim that leaves days open, or one on a calendar
    // that does not repeat, leaves that slot untouched.
    if (calendar->allClaimed() && calendar->repetitiveCalendar()) m_DialogCache->SetPreviousCalendar(calendar);
    m_DialogCache->SetCalendar(calendar);
    ShowReward().Forget();
}

Engine::Task<> CalendarsGuiManager::ShowReward() {
    // A counter rather than a flag, because claims can overlap: with two loads running, the first
    // to finish leaves it at 1 and the transition keeps waiting. No suspension lies between the
    // decrement and ShowDialog.
    ++m_RewardsLoading;
    const auto dialog = co_await Load(m_CalendarRewardDialog);
    --m_RewardsLoading;
    if (dialog && m_GuiModule && !m_Disposed) m_GuiModule->ShowDialog(dialog);
}

void CalendarsGuiManager::OnNewCalendarWasGenerated() { ShowTransition().Forget(); }

void CalendarsGuiManager::OnMysteriousCalendarClaimed(int32_t) {
    // The manager needs no null check here, since this handler is added only when it exists.
    if (m_MysteriousCalendarManager->data()->isLastDay()) ShowCongratulations().Forget();
}

Engine::Task<> CalendarsGuiManager::ShowCongratulations() {
    if (!m_GuiModule) co_return;
    // The congratulations follow the seventh reward's dialog.
    co_await Engine::Wait::NextFrame();
    // The idle test covers dialogs in motion and the visibility test one at rest. The frame waited
    // above matters because the reward dialog may not be up yet when the claim is reported.
    while (!m_Disposed && (!m_GuiModule->isDialogInIdleState() || IsVisible<RewardDialog>()))
        co_await Engine::Wait::NextFrame();
    if (m_Disposed) co_return;
    const auto dialog = co_await Load(m_MysteriousCalendarCongratulationsDialog);
    if (dialog && !m_Disposed) m_GuiModule->ShowDialog(dialog);
}

template <class T>
bool CalendarsGuiManager::IsVisible() const {
    // The list holds weak references, so an entry whose dialog is already gone counts as not
    // visible.
    return std::ranges::any_of(m_GuiModule->visibleDialogs, [](const Engine::Weak<GUIDialog>& weak) {
        const auto dialog = weak.Lock();
        return dialog && dialog.template Is<T>();
    });
}

bool CalendarsGuiManager::IsRewardFlowVisible() const {
    return std::ranges::any_of(m_GuiModule->visibleDialogs, [](const Engine::Weak<GUIDialog>& weak) {
        const auto dialog = weak.Lock();
        return dialog && (dialog.Is<CalendarRewardDialog>() || dialog.Is<HeroUnlockDialog>() ||
                          dialog.Is<HeroDetailDialog>() || dialog.Is<HeroEvolveDialog>());
    });
}

// Waits for three things at once: no reward dialog loading, the module idle, and no reward or hero
// dialog visible. Without the first, the transition could slip in before the reward dialog reaches
// the visible list.
Engine::Task<> CalendarsGuiManager::ShowTransition() {
    if (!m_GuiModule) co_return;
    // The transition follows the claim's reward dialog and whatever hero celebration that opened.
    while (!m_Disposed && (m_RewardsLoading > 0 || !m_GuiModule->isDialogInIdleState() || IsRewardFlowVisible()))
        co_await Engine::Wait::NextFrame();
    if (m_Disposed) co_return;
    const auto transition = co_await Load(m_CalendarTransitionDialog);
    if (!transition || m_Disposed) co_return;
    // The first visible calendar dialog, if there is one, is hidden in the same call that shows
    // the transition. With none visible the list is empty and the transition is just shown.
    std::vector<Engine::Ref<GUIDialog>> hide;
    for (const auto& weak : m_GuiModule->visibleDialogs)
        if (const auto dialog = weak.Lock(); dialog && dialog.Is<CalendarDialog>()) {
            hide.push_back(dialog);
            break;
        }
    m_GuiModule->HideAndShowDialogs(hide, {transition});
}

}  // namespace Kelvo
