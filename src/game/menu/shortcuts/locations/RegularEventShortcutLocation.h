/*
 * Declares the shortcut for one live event, pairing the event with a flag for whether its card
 * reward is still claimable. An unclaimable reward dims the button but leaves its click, as
 * showClick is not overridden.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/menu/shortcuts/locations/ShortcutLocation.h"

namespace Kelvo {

namespace RegularEvents {
class EventsManager;
class RegularEvent;
}  // namespace RegularEvents

/// A running live event whose tiers or ranks hold the card: full while that reward can still be claimed.
class RegularEventShortcutLocation : public ShortcutLocation {
public:
    static void Describe(Engine::Type<RegularEventShortcutLocation>& type) {
        type.Name("Kelvo::RegularEventShortcutLocation").Base<ShortcutLocation>();
    }
    static std::vector<Engine::Ref<ShortcutLocation>> GetLocations(const RegularEvents::EventsManager& events,
                                                                   const std::string& cardId);

    RegularEventShortcutLocation(Engine::Ref<RegularEvents::RegularEvent> regularEvent, bool canRewardBeClaimed);

    const Engine::Ref<RegularEvents::RegularEvent>& regularEvent() const { return m_RegularEvent; }
    // Worked out from m_RegularEvent on each call and not stored.
    bool isAllianceEvent() const;
    bool fullAlpha() const override { return m_CanRewardBeClaimed; }
    Engine::Color glowColor() const override;
    std::string spriteName() const override;
    std::optional<std::string> Title(const Tarnwick::Core::LocalizationModule& localization) const override;

private:
    Engine::Ref<RegularEvents::RegularEvent> m_RegularEvent;
    // Fixed when the location is made, together with the sorting number, so the two stay in step;
    // a later claim needs a new location.
    bool m_CanRewardBeClaimed;
};

}  // namespace Kelvo
