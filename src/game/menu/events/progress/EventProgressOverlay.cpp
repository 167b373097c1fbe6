/*
 * Shows the progress pop-up of one event, known by its id. ShowOverlay stores the id and has the
 * GUI module show the overlay, Initialize looks the event up, places the pop-up and starts its
 * animation, and Update asks for the overlay to be hidden once the record stops animating.
 */
#include "game/menu/events/progress/EventProgressOverlay.h"

#include "engine/ui/RectTransform.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/windows/GUIScreen.h"
#include "game/liveops/events/EventsData.h"
#include "game/liveops/events/EventsManager.h"
#include "game/liveops/events/RegularEvent.h"
#include "game/menu/events/progress/EventProgressGuiRecord.h"
#include "game/modes/campaign/endscreen/MissionEndScreenBase.h"

namespace Kelvo {

KELVO_REGISTER(EventProgressOverlay);

void EventProgressOverlay::Construct(Engine::Ref<RegularEvents::EventsManager> eventsManager) {
    m_EventsManager = std::move(eventsManager);
}

void EventProgressOverlay::ShowOverlay(std::string eventId) {
    // Stored before the module is called, because Initialize takes no argument and reads the id
    // from here.
    m_EventId = std::move(eventId);
    m_GuiModule->ShowOverlay(Engine::Ref<Tarnwick::Core::GUIOverlay>(this));
}

void EventProgressOverlay::Initialize() {
    GUIOverlay::Initialize();
    const auto& data = m_EventsManager ? m_EventsManager->data() : nullptr;
    const auto event = data ? data->GetEvent(m_EventId) : nullptr;
    // An event reloaded away in the meantime is skipped: the overlay leaves on its next frame.
    if (!event || !m_EventProgressGuiRecord) return;
    PlacePopup();
    m_EventProgressGuiRecord->Initialize(event);
    if (!m_EventProgressGuiRecord->animating()) m_EventProgressGuiRecord->Animate(m_Duration);
}

void EventProgressOverlay::PlacePopup() {
    if (!m_Popup) return;
    // The first call keeps the height found before this method has moved anything, and later calls
    // reuse it. Read afresh each time, a height set for an end screen would pass for the menu's:
    // from 40, moved to 90 over an end screen, the pop-up has to return to 40.
    const float menuY = m_MenuY.value_or(m_Popup->anchoredPosition().y);
    m_MenuY = menuY;
    // Over a mission's end screen, from its first frame on while it is still coming in, the screen names the place.
    const auto* endScreen = dynamic_cast<const MissionEndScreenBase*>(m_GuiModule->arrivingScreen().get());
    const float y = endScreen ? endScreen->eventPopupY() : menuY;
    m_Popup->SetAnchoredPosition({m_Popup->anchoredPosition().x, y});
}

void EventProgressOverlay::Update() {
    // Hiding waits until the overlay is fully shown and no longer busy, even if its record has
    // nothing to animate.
    if (!isOverlayShown() || isBusy()) return;
    if (m_EventProgressGuiRecord && m_EventProgressGuiRecord->animating()) return;
    m_GuiModule->HideOverlay(Engine::Ref<Tarnwick::Core::GUIOverlay>(this));
}

void EventProgressOverlay::OnDisable() {
    GUIOverlay::OnDisable();
    if (m_EventProgressGuiRecord) m_EventProgressGuiRecord->BeforeHide();
}

}  // namespace Kelvo
