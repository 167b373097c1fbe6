/*
 * Switches the events button between a generic look and the look of the primary cycle, and writes
 * the line under the generic one. Initialize picks the next event first, lets the base class write
 * its text and badge, then sets the look and connects to the secondary cycle's start and end.
 * Update keeps the countdown going, and once its event has begun ShowCountdown runs Initialize
 * again. OnDisable drops the event, the subscriptions and the textures, so the button needs
 * another Initialize before it counts down again.
 */
#include "game/menu/hub/EventsGameModeButton.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/liveops/events/EventsData.h"
#include "game/liveops/events/EventsManager.h"
#include "game/liveops/events/RegularEvent.h"
#include "game/liveops/events/cycles/EventCycleManager.h"
#include "game/liveops/events/cycles/EventCyclesData.h"
#include "game/liveops/events/cycles/PrimaryEventCycle.h"
#include "game/liveops/events/cycles/SecondaryEventCycle.h"
#include "game/liveops/events/cycles/SecondaryEventCyclePreset.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/hub/EventPrimaryCyclePresentationGui.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/presets/TypePresets.h"

namespace Kelvo {

KELVO_REGISTER(EventsGameModeButton);

using Tarnwick::Core::NumberFormatting;

void EventsGameModeButton::Describe(Engine::Type<EventsGameModeButton>& type) {
    using B = EventsGameModeButton;
    type.Name("Kelvo::EventsGameModeButton")
        .Base<LockAbleGameModeButton>()
        .Field("m_GenericLook", &B::m_GenericLook)
        .Field("m_GenericOverLook", &B::m_GenericOverLook)
        .Field("m_EventCycleLook", &B::m_EventCycleLook)
        .Field("m_EventPrimaryCyclePresentationGui", &B::m_EventPrimaryCyclePresentationGui)
        .Field("m_BottomFactionIcon", &B::m_BottomFactionIcon)
        .Field("m_BottomFactionText", &B::m_BottomFactionText)
        .Field("m_SecondaryEventCycleLook", &B::m_SecondaryEventCycleLook);
}

void EventsGameModeButton::Construct(Engine::Optional<Engine::Ref<RegularEvents::EventsManager>> events,
                                     Engine::Optional<Engine::Ref<EventCycleManager>> cycles) {
    // Either manager may be absent: without cycles the look stays generic, and without events an
    // open button's line says that none is coming.
    m_Events = std::move(events.value);
    m_Cycles = std::move(cycles.value);
}

bool EventsGameModeButton::hasPrimaryCycle() const {
    const auto& data = m_Cycles ? m_Cycles->data() : nullptr;
    return data && data->primaryCycle();
}

void EventsGameModeButton::Initialize() {
    // Must come before the base Initialize, which calls UnlockedText on an open button, and that
    // reads m_UpcomingRegularEvent to decide whether to leave the line empty. IsLocked is asked
    // here because the base has not yet recorded the lock.
    m_UpcomingRegularEvent = IsLocked() ? nullptr : NextEvent();
    LockAbleGameModeButton::Initialize();
    ShowCycleLook();
    const auto& data = m_Cycles ? m_Cycles->data() : nullptr;
    // The data is tested first, so without it the flag stays false and a later Initialize can
    // still connect. Once connected, repeat calls add nothing.
    if (data && !std::exchange(m_ConnectedEvents, true)) {
        data->SecondaryEventCycleStart.Add(this, &EventsGameModeButton::ShowCycleLook);
        data->SecondaryEventCycleEnd.Add(this, &EventsGameModeButton::ShowCycleLook);
    }
    // The base has just rewritten the line, so the countdown is forced: its step may equal the
    // last one written, and the text would then be skipped.
    if (m_HasGenericLook && m_UpcomingRegularEvent) ShowCountdown(true);
}

void EventsGameModeButton::ShowCycleLook() {
    m_HasGenericLook = locked() || !hasPrimaryCycle();
    if (m_GenericLook) m_GenericLook->SetActive(m_HasGenericLook);
    if (m_GenericOverLook) m_GenericOverLook->SetActive(m_HasGenericLook);
    if (m_EventCycleLook) m_EventCycleLook->SetActive(!m_HasGenericLook);
    if (m_HasGenericLook) {
        if (m_SecondaryEventCycleLook) m_SecondaryEventCycleLook->gameObject().SetActive(false);
        return;
    }
    // Past the return above hasPrimaryCycle() was true, so the manager, its data and the cycle are
    // all present. ShowSecondaryCard relies on this too when it reads the data unchecked.
    const auto& cycle = *m_Cycles->data()->primaryCycle();
    if (m_EventPrimaryCyclePresentationGui) m_EventPrimaryCyclePresentationGui->Initialize();
    const auto faction = FactionGui::GetDefinition(cycle.faction());
    // The month's line stands where the other modes write theirs: the faction's icon, then the month's name.
    if (faction && m_BottomFactionIcon) m_BottomFactionIcon->SetSprite(faction->iconSpriteName);
    if (faction && m_BottomFactionText && m_Localization)
        m_BottomFactionText->SetText(m_Localization->Localize(faction->eventMonthLocalizationId));
    ShowSecondaryCard();
}

void EventsGameModeButton::ShowSecondaryCard() {
    if (!m_SecondaryEventCycleLook) return;
    const auto& data = m_Cycles->data();
    const bool active = data->isSecondaryCycleActive() && data->secondaryCycle();
    m_SecondaryEventCycleLook->gameObject().SetActive(active);
    if (!active) return;
    // With no preset for the theme the card stays on with the sprite it already had.
    if (const auto preset = SecondaryEventCycleGui::GetDefinition(data->secondaryCycle()->theme())) {
        m_SecondaryEventCycleLook->SetSprite(preset->smallCardSpriteName);
        m_SecondaryEventCycleLook->SetNativeSize();
    }
}

std::string EventsGameModeButton::UnlockedText() const {
    // The faction month's line takes the place of the generic one.
    if (!m_Localization || hasPrimaryCycle()) return {};
    const auto& data = m_Events ? m_Events->data() : nullptr;
    if (!data) return m_Localization->Localize("ID_NoUpcomingEvents");
    // Running events come before coming ones: with 3 active the line is ID_ActiveEventsX filled
    // with 3, and NextEvent returns nothing, so no countdown overwrites it.
    if (const auto running = data->GetEvents(RegularEvents::State::Active).size())
        return m_Localization->LocalizeFormat("ID_ActiveEventsX",
                                              {NumberFormatting::Format(static_cast<int>(running))});
    // The countdown to the next event writes the line.
    return m_UpcomingRegularEvent ? std::string() : m_Localization->Localize("ID_NoUpcomingEvents");
}

Engine::Ref<RegularEvents::RegularEvent> EventsGameModeButton::NextEvent() const {
    const auto& data = m_Events ? m_Events->data() : nullptr;
    // A countdown is ruled out by a primary cycle, which has its own line, by missing event data,
    // or by an event that is already running.
    if (hasPrimaryCycle() || !data || !data->GetEvents(RegularEvents::State::Active).empty()) return nullptr;
    auto coming = data->GetEvents(RegularEvents::State::Coming);
    if (coming.empty()) return nullptr;
    // The order in which GetEvents lists the events is not relied on; the front is taken only
    // after sorting.
    RegularEvents::EventsManager::SortFutureEvents(coming);
    return coming.front();
}

void EventsGameModeButton::ShowCountdown(bool forced) {
    // Callers check m_UpcomingRegularEvent first, as it is dereferenced at once. Zero seconds left
    // is still shown as a countdown; only a negative value counts as begun.
    const int32_t seconds = m_UpcomingRegularEvent->secondsTillStart();
    if (seconds < 0) {
        // The event has begun: the line counts it among the running ones.
        m_UpcomingRegularEvent = nullptr;
        return Initialize();
    }
    // The text is rebuilt only when the whole number of units changes. If the unit is 60 seconds,
    // 150 and 120 both give 2 and 119 gives 1, so nothing is rewritten between the first two.
    const int64_t step = seconds / Tarnwick::Core::TimeTools::GetRelevantSeconds(seconds);
    if (!forced && step == m_TimeUpdated) return;
    m_TimeUpdated = step;
    if (bottomText() && m_Localization)
        bottomText()->SetText(m_Localization->LocalizeFormat("ID_NextEventInX",
                                                             {NumberFormatting::FormatTime(seconds, *m_Localization)}));
}

void EventsGameModeButton::Update() {
    if (m_HasGenericLook && m_UpcomingRegularEvent) ShowCountdown(false);
}

void EventsGameModeButton::OnDisable() {
    m_UpcomingRegularEvent = nullptr;
    const auto& data = m_Cycles ? m_Cycles->data() : nullptr;
    // The flag is cleared whether or not the data is still there, so the next Initialize connects
    // again.
    if (std::exchange(m_ConnectedEvents, false) && data) {
        data->SecondaryEventCycleStart.RemoveAll(this);
        data->SecondaryEventCycleEnd.RemoveAll(this);
    }
    if (m_EventPrimaryCyclePresentationGui) m_EventPrimaryCyclePresentationGui->ReleaseTextures();
    LockAbleGameModeButton::OnDisable();
}

}  // namespace Kelvo
