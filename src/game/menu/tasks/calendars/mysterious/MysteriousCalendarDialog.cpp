/*
 * Shows the calendar's days on cards and hosts the roll widget beside them. Initialize fills the
 * cards from the manager's data, and the manager's Claimed event fills them again while the dialog
 * is connected. The seventh day has two cards in the layout, a medium and a wide one, and
 * InitializeRewards shows one of them. The roll widget has no life cycle of its own here: the
 * dialog forwards its first initialization, showing, hiding and destruction to it.
 */
#include "game/menu/tasks/calendars/mysterious/MysteriousCalendarDialog.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/tasks/calendars/cards/CalendarRewardMediumGui.h"
#include "game/menu/tasks/calendars/cards/CalendarRewardWideGui.h"
#include "game/menu/tasks/calendars/mysterious/MysteriousCalendarInfoDialog.h"
#include "game/menu/tasks/calendars/mysterious/MysteriousCalendarRollGui.h"
#include "game/model/calendars/mysterious/MysteriousCalendarManager.h"
#include "game/model/data/store/MysteriousCalendarData.h"
#include "game/model/rewards/GameRewards.h"

namespace Kelvo {

KELVO_REGISTER(MysteriousCalendarDialog);

void MysteriousCalendarDialog::Describe(Engine::Type<MysteriousCalendarDialog>& type) {
    using D = MysteriousCalendarDialog;
    type.Name("Kelvo::MysteriousCalendarDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_InfoButton", &D::m_InfoButton)
        .Field("m_CloseButton", &D::m_CloseButton)
        .Field("m_MediumRewards", &D::m_MediumRewards)
        .Field("m_WideReward", &D::m_WideReward)
        .Field("m_RollGui", &D::m_RollGui);
}

void MysteriousCalendarDialog::Construct(Engine::Ref<MysteriousCalendar::MysteriousCalendarManager> manager,
                                         Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_Manager = std::move(manager);
    // The menu gives only a reference to the info dialog; ShowInfo waits for the dialog itself
    // when the player asks for it.
    if (menu.value) m_InfoDialog = menu.value->Reference<MysteriousCalendarInfoDialog>();
}

void MysteriousCalendarDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_InfoButton) m_InfoButton->onClick.Add(this, &MysteriousCalendarDialog::OnInfoClicked);
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &MysteriousCalendarDialog::OnCloseClicked);
    if (m_RollGui) m_RollGui->FirstInitialize();
}

void MysteriousCalendarDialog::Initialize() {
    GUIDialog::Initialize();
    InitializeRewards();
    if (m_RollGui) m_RollGui->Initialize();
}

void MysteriousCalendarDialog::InitializeRewards() {
    const auto& data = m_Manager->data();
    const auto& days = data->allDays();
    const int32_t today = data->currentDayIndex();
    // Stops at the shorter list: five days fill five cards, and any further card keeps its former
    // content.
    for (size_t i = 0; i < m_MediumRewards.size() && i < days.size(); ++i)
        m_MediumRewards[i]->InitializeMysteryCalendarDay(*days[i], today);
    // The exchange of cards below reads index 6 of both lists, so it needs seven entries in each
    // besides the wide card.
    if (days.size() < 7 || m_MediumRewards.size() < 7 || !m_WideReward) return;
    // The last day's hero, or its unknown reward, takes the wide card.
    const auto& last = days[6];
    const auto card = last->reward().As<GameRewardCard>();
    // An item card or another known reward on day seven stays on the medium card; no reward yet,
    // or a hero card, turns the wide one on.
    const bool wide = !last->reward() || (card && card->isHeroCard());
    m_WideReward->gameObject().SetActive(wide);
    m_MediumRewards[6]->gameObject().SetActive(!wide);
    if (wide) m_WideReward->InitializeMysteryCalendarDay(*last, today);
}

// Ignores the claimed index and refills the whole calendar, so the choice between the last day's
// two cards is made again as well.
void MysteriousCalendarDialog::OnClaimed(int32_t) { InitializeRewards(); }

void MysteriousCalendarDialog::ConnectEvents() {
    GUIDialog::ConnectEvents();
    m_Manager->Claimed.Add(this, &MysteriousCalendarDialog::OnClaimed);
    m_Connected = true;
}

void MysteriousCalendarDialog::DisconnectEvents() {
    // The flag is cleared as it is read, so a disconnect without a connect, or a second one,
    // leaves the manager alone.
    if (std::exchange(m_Connected, false)) m_Manager->Claimed.RemoveAll(this);
    GUIDialog::DisconnectEvents();
}

void MysteriousCalendarDialog::OnDisable() {
    GUIDialog::OnDisable();
    // Covers the medium cards and the wide one alike, including whichever of the last day's two is
    // switched off.
    for (const auto& record : m_MediumRewards) record->BeforeHide();
    if (m_WideReward) m_WideReward->BeforeHide();
    if (m_RollGui) m_RollGui->BeforeHide();
}

void MysteriousCalendarDialog::OnDestroy() {
    if (m_InfoButton) m_InfoButton->onClick.RemoveAll(this);
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    // The counterpart of the widget's FirstInitialize, run before the base class tears the dialog
    // down.
    if (m_RollGui) m_RollGui->BeforeDestroy();
    GUIDialog::OnDestroy();
}

void MysteriousCalendarDialog::OnInfoClicked() { ShowInfo().Forget(); }

// Runs on after the click handler has returned, as OnInfoClicked doesn't wait for it.
Engine::Task<> MysteriousCalendarDialog::ShowInfo() {
    if (!m_InfoDialog) co_return;
    const auto dialog = co_await m_InfoDialog->GetValueAsync();
    // The calendar may have been destroyed during the wait, so this is checked before any member
    // is used again.
    if (destroyed() || !dialog) co_return;
    m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

void MysteriousCalendarDialog::OnCloseClicked() {
    m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

}  // namespace Kelvo
