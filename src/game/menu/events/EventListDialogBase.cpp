/*
 * Holds what dialogs listing something about one event have in common: the header, the countdown
 * to expiry and the pooled rows. FillHeader finds the event by the id in the dialog cache and sets
 * the state that Update counts down from, so it has to run before the countdown can show. LayOut
 * then fills the grid through GetItem and FreeItem. When the events are created anew, Initialize
 * runs again to pick up the new event object.
 */
#include "game/menu/events/EventListDialogBase.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/liveops/events/EventsData.h"
#include "game/liveops/events/EventsManager.h"
#include "game/liveops/events/RegularEvent.h"
#include "game/liveops/events/SoloRegularEvent.h"
#include "game/liveops/events/rules/EventRulesFactory.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/events/EventTimeTexts.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/RewardManagerGui.h"

namespace Kelvo {

KELVO_REGISTER(EventListDialogBase);

using RegularEvents::State;

void EventListDialogBase::Describe(Engine::Type<EventListDialogBase>& type) {
    using D = EventListDialogBase;
    type.Name("Kelvo::EventListDialogBase")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_SoloBackground", &D::m_SoloBackground)
        .Field("m_AllianceBackground", &D::m_AllianceBackground)
        .Field("m_TitleGlow", &D::m_TitleGlow)
        .Field("m_TitleText", &D::m_TitleText)
        .Field("m_SubtitleText", &D::m_SubtitleText)
        .Field("m_PooledGrid", &D::m_PooledGrid)
        .Field("m_CloseButton", &D::m_CloseButton);
}

void EventListDialogBase::Construct(Engine::Ref<RegularEvents::EventsManager> eventsManager,
                                    Engine::Ref<DialogCache> dialogCache,
                                    Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                                    Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                                    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule) {
    m_EventsManager = std::move(eventsManager);
    m_DialogCache = std::move(dialogCache);
    m_Localization = std::move(localization);
    m_Pool = std::move(pool.value);
    m_GuiModule = std::move(guiModule.value);
}

void EventListDialogBase::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &EventListDialogBase::Close);
}

void EventListDialogBase::ConnectEvents() {
    GUIDialog::ConnectEvents();
    // The data is tested first, so the flag is not set while there is nothing to connect to and a
    // later call can still do it. Once set, the flag keeps a second call from adding the handler
    // twice.
    if (m_EventsManager->data() && !std::exchange(m_Connected, true))
        m_EventsManager->data()->EventsCreated.Add(this, &EventListDialogBase::OnEventsCreated);
}

void EventListDialogBase::DisconnectEvents() {
    // The flag is cleared even when the data is gone, which leaves the dialog ready to connect
    // again.
    if (std::exchange(m_Connected, false) && m_EventsManager->data())
        m_EventsManager->data()->EventsCreated.Remove(this, &EventListDialogBase::OnEventsCreated);
    GUIDialog::DisconnectEvents();
}

// The event held from before may belong to the earlier set, so the dialog is filled again from the
// id in the cache.
void EventListDialogBase::OnEventsCreated() { Initialize(); }

void EventListDialogBase::OnDestroy() {
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

void EventListDialogBase::Close() {
    if (m_GuiModule) m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

// Returns false after closing the dialog when the event can't be found. The caller should then
// stop, because m_RegularEvent is null.
bool EventListDialogBase::FillHeader(const std::string& runningSubtitleId) {
    const auto& data = m_EventsManager->data();
    m_RegularEvent = data ? data->GetEvent(m_DialogCache->eventId()) : nullptr;
    // The events were built anew without this one (it expired, or the definitions changed): nothing to show.
    if (!m_RegularEvent) {
        Close();
        return false;
    }
    const State state = m_RegularEvent->currentState();
    // Every event that is not a solo one counts as an alliance event, and exactly one of the two
    // backgrounds is shown.
    const bool alliance = !m_RegularEvent.As<RegularEvents::SoloRegularEvent>();
    if (m_SoloBackground) m_SoloBackground->SetActive(!alliance);
    if (m_AllianceBackground) m_AllianceBackground->SetActive(alliance);
    if (m_TitleText) m_TitleText->SetText(Title(*m_RegularEvent));
    EventTimeTexts::ColorTitle(*m_RegularEvent, m_TitleText.get(), m_TitleGlow.get());
    // Turns on the countdown in Update, which runs only for an ended event. A running or expired
    // one keeps the subtitle set below.
    m_IsOver = state == State::Ended;
    const int32_t seconds = m_RegularEvent->secondsTillExpired();
    // Remembers the time in the form it is shown, so Update can tell when the text would really
    // change.
    m_Time = EventTimeTexts::ShownValue(seconds);
    if (state == State::Expired) {
        if (m_SubtitleText) m_SubtitleText->SetText(m_Localization->Localize("ID_EventExpired"));
    } else if (m_IsOver) {
        SetExpiry(seconds);
    } else if (m_SubtitleText) {
        m_SubtitleText->SetText(m_Localization->Localize(runningSubtitleId));
    }
    return true;
}

void EventListDialogBase::SetExpiry(int32_t seconds) {
    if (!m_SubtitleText) return;
    m_SubtitleText->SetText(m_Localization->LocalizeFormat(
        "ID_EventIsOverRewardsExpireInX", {Tarnwick::Core::NumberFormatting::FormatTime(seconds, *m_Localization)}));
}

void EventListDialogBase::Update() {
    if (!m_IsOver || !m_RegularEvent) return;
    const int32_t seconds = m_RegularEvent->secondsTillExpired();
    // The last second still shows the countdown; at 0 the text turns to expired. Clearing m_IsOver
    // makes this happen once and stops further updates.
    if (seconds < 1) {
        m_IsOver = false;
        if (m_SubtitleText) m_SubtitleText->SetText(m_Localization->Localize("ID_EventExpired"));
        return;
    }
    // Skips building the text again while the shown value is the same as before.
    if (EventTimeTexts::ShownValue(seconds) == m_Time) return;
    m_Time = EventTimeTexts::ShownValue(seconds);
    SetExpiry(seconds);
}

// The grid is emptied before it is filled, so rows of an earlier layout don't mix with the new
// ones. A count of 0 leaves it empty.
void EventListDialogBase::LayOut(int count) {
    if (!m_PooledGrid) return;
    m_PooledGrid->MakeEmpty();
    // Both callbacks hold a bare pointer to this dialog, so the grid must not call them after the
    // dialog is gone.
    if (count > 0)
        m_PooledGrid->Initialize(
            count, [this](int index) { return GetItem(index); },
            [this](const Engine::Ref<Engine::GameObject>& item) { FreeItem(item); });
}

void EventListDialogBase::OnDisable() {
    // The rows are let go whenever the dialog is deactivated, not just at destruction, so a hidden
    // dialog keeps none of them.
    if (m_PooledGrid) m_PooledGrid->MakeEmpty();
    GUIDialog::OnDisable();
}

}  // namespace Kelvo
