#pragma once
#include "framework/gui/windows/GUIOverlay.h"
#include "game/menu/events/reminder/EventTokenReminderMenuManager.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {

class EventTokenReminderGuiRecord;

/// Carries the month's token reminder at the right edge and hides itself once it has slid out. The back key
/// passes it by.
class EventTokenReminderOverlay : public Tarnwick::Core::GUIOverlay {
public:
    using ReminderFor = EventTokenReminderMenuManager::ReminderFor;
    static constexpr float kDefaultDuration = 0.016666668f;

    static void Describe(Engine::Type<EventTokenReminderOverlay>& type) {
        type.Name("Kelvo::EventTokenReminderOverlay")
            .Base<Tarnwick::Core::GUIOverlay>()
            .Field("m_EventTokenReminderGuiRecord", &EventTokenReminderOverlay::m_EventTokenReminderGuiRecord)
            .Field("m_Duration", &EventTokenReminderOverlay::m_Duration);
    }

    void ShowOverlay(Faction faction, ReminderFor location);
    bool isIncludedInBackButtonSystem() const override { return false; }

protected:
    void OnDisable() override;
    void Initialize() override;

private:
    void Update() override;

    Engine::Ref<EventTokenReminderGuiRecord> m_EventTokenReminderGuiRecord;
    float m_Duration = kDefaultDuration;
    Faction m_Faction = Faction::None;
    ReminderFor m_ReminderFor = ReminderFor::None;
};

}  // namespace Kelvo
