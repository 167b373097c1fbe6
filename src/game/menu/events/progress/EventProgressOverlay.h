#pragma once
#include <optional>
#include <string>

#include "framework/gui/windows/GUIOverlay.h"

namespace Engine {
class RectTransform;
}

namespace Kelvo {

class EventProgressGuiRecord;
namespace RegularEvents {
class EventsManager;
}

/// Carries one event's progress pop-up at the right edge, and hides itself once the pop-up has slid out. Over a
/// mission's end screen the pop-up stands where that screen leaves room for it. The back key passes it by.
class EventProgressOverlay : public Tarnwick::Core::GUIOverlay {
public:
    /// The time unit of the pop-up's slides: one frame at sixty a second.
    static constexpr float kDefaultDuration = 1.0f / 60.0f;

    static void Describe(Engine::Type<EventProgressOverlay>& type) {
        type.Name("Kelvo::EventProgressOverlay")
            .Base<Tarnwick::Core::GUIOverlay>()
            .Field("m_EventProgressGuiRecord", &EventProgressOverlay::m_EventProgressGuiRecord)
            .Field("m_Duration", &EventProgressOverlay::m_Duration)
            .Field("m_Popup", &EventProgressOverlay::m_Popup);
    }
    void Construct(Engine::Ref<RegularEvents::EventsManager> eventsManager);

    void ShowOverlay(std::string eventId);
    bool isIncludedInBackButtonSystem() const override { return false; }
    const std::string& eventId() const { return m_EventId; }

protected:
    void OnDisable() override;
    void Initialize() override;

private:
    void Update() override;
    void PlacePopup();

    Engine::Ref<EventProgressGuiRecord> m_EventProgressGuiRecord;
    float m_Duration = kDefaultDuration;
    Engine::Ref<Engine::RectTransform> m_Popup;
    /// Its height everywhere else, as the template places it.
    std::optional<float> m_MenuY;
    Engine::Ref<RegularEvents::EventsManager> m_EventsManager;
    std::string m_EventId;
};

}  // namespace Kelvo
