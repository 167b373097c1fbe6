#pragma once
#include <vector>

#include "game/menu/events/EventListDialogBase.h"

namespace Engine {
class RectTransform;
}

namespace Kelvo {

class EventCrateBannerGui;
class EventCycleManager;
class EventRulesShortcutManager;
class ShortcutLocationManager;
namespace RegularEvents {
class EventRule;
}

/// The rules of an event: each deed with the points it gives, and while the event runs a shortcut to where it is
/// done. An event of the faction month also shows the banner of the month's event crate below the rules.
class EventRulesDialog : public EventListDialogBase {
public:
    static void Describe(Engine::Type<EventRulesDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<ShortcutLocationManager>> shortcutLocations,
                   Engine::Optional<Engine::Ref<EventRulesShortcutManager>> shortcuts,
                   Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager) {
        m_ShortcutLocationManager = std::move(shortcutLocations.value);
        m_EventRulesShortcutManager = std::move(shortcuts.value);
        m_EventCycleManager = std::move(eventCycleManager.value);
    }

    void RuleClick(const Engine::Ref<RegularEvents::EventRule>& rule);
    const std::vector<Engine::Ref<RegularEvents::EventRule>>& rules() const { return m_EventRules; }

protected:
    void Initialize() override;
    std::string Title(const RegularEvents::RegularEvent& event) const override;
    Engine::Ref<Engine::GameObject> GetItem(int index) override;
    void FreeItem(const Engine::Ref<Engine::GameObject>& item) override;

private:
    Engine::Ref<Engine::RectTransform> m_RulesRectangle;
    /// Where the rules list ends: above the crate banner when there is one.
    float m_BottomWithBanner = 0;
    float m_BottomWithoutBanner = 0;
    Engine::Ref<EventCrateBannerGui> m_EventCrateBanner;

    Engine::Ref<ShortcutLocationManager> m_ShortcutLocationManager;
    Engine::Ref<EventRulesShortcutManager> m_EventRulesShortcutManager;
    Engine::Ref<EventCycleManager> m_EventCycleManager;
    std::vector<Engine::Ref<RegularEvents::EventRule>> m_EventRules;
    bool m_ShownShortcut = false;
};

}  // namespace Kelvo
