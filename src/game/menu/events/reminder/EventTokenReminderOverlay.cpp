/*
 * Links the menu manager to the pop-up's record: ShowOverlay stores the faction and target,
 * Initialize passes them on and starts the animation, and OnDisable resets the record for the next
 * showing.
 */
#include "game/menu/events/reminder/EventTokenReminderOverlay.h"

#include "framework/gui/module/GUIModule.h"
#include "game/menu/events/reminder/EventTokenReminderGuiRecord.h"

namespace Kelvo {

KELVO_REGISTER(EventTokenReminderOverlay);

void EventTokenReminderOverlay::ShowOverlay(Faction faction, ReminderFor location) {
    m_Faction = faction;
    m_ReminderFor = location;
    m_GuiModule->ShowOverlay(Engine::Ref<Tarnwick::Core::GUIOverlay>(this));
}

void EventTokenReminderOverlay::Initialize() {
    GUIOverlay::Initialize();
    if (!m_EventTokenReminderGuiRecord) return;
    m_EventTokenReminderGuiRecord->Initialize(m_Faction, m_ReminderFor);
    if (!m_EventTokenReminderGuiRecord->animating()) m_EventTokenReminderGuiRecord->Animate(m_Duration);
}

void EventTokenReminderOverlay::Update() {
    if (!isOverlayShown() || isBusy()) return;
    // The record counts as animating through the slide in, the wait and the slide out, so this
    // holds the overlay for the whole run; without a record it is hidden at once.
    if (m_EventTokenReminderGuiRecord && m_EventTokenReminderGuiRecord->animating()) return;
    m_GuiModule->HideOverlay(Engine::Ref<Tarnwick::Core::GUIOverlay>(this));
}

void EventTokenReminderOverlay::OnDisable() {
    GUIOverlay::OnDisable();
    if (m_EventTokenReminderGuiRecord) m_EventTokenReminderGuiRecord->BeforeHide();
}

}  // namespace Kelvo
