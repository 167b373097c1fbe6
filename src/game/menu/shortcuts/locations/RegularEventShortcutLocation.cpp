/*
 * Makes a shortcut for each active event that holds the card, whether or not the reward can still
 * be claimed. That second answer is carried into the constructor, where it sets the alpha and the
 * sorting number. Colour and sprite depend instead on whether the event is an alliance event.
 */
#include "game/menu/shortcuts/locations/RegularEventShortcutLocation.h"

#include "game/liveops/events/AllianceRegularEvent.h"
#include "game/liveops/events/EventsData.h"
#include "game/liveops/events/EventsManager.h"
#include "game/liveops/events/RegularEvent.h"
#include "game/liveops/events/rules/EventRulesFactory.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/model/rewards/RewardManagerGui.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

KELVO_REGISTER(RegularEventShortcutLocation);

std::vector<Engine::Ref<ShortcutLocation>> RegularEventShortcutLocation::GetLocations(
    const RegularEvents::EventsManager& events, const std::string& cardId) {
    std::vector<Engine::Ref<ShortcutLocation>> locations;
    if (!events.data()) return locations;
    for (const auto& event : events.data()->GetEvents(RegularEvents::State::Active)) {
        // ContainCardReward answers twice: its result says whether the card is there, and this
        // flag whether it can be claimed. It is reset for each event so that one event's answer
        // cannot carry over to the next.
        bool canBeClaimed = false;
        if (event->ContainCardReward(cardId, canBeClaimed))
            locations.push_back(Engine::New<RegularEventShortcutLocation>(event, canBeClaimed));
    }
    return locations;
}

RegularEventShortcutLocation::RegularEventShortcutLocation(Engine::Ref<RegularEvents::RegularEvent> regularEvent,
                                                           bool canRewardBeClaimed)
    : m_RegularEvent(std::move(regularEvent)), m_CanRewardBeClaimed(canRewardBeClaimed) {
    // A claimable reward gives 5, any other 200005.
    SetSortingNumber(REGULAR_EVENTS_OFFSET + (canRewardBeClaimed ? 0 : NOT_AVAILABLE_NUMBER));
}

// Tests the event's runtime type, so glowColor and spriteName cannot disagree on the kind.
bool RegularEventShortcutLocation::isAllianceEvent() const {
    return m_RegularEvent.Is<RegularEvents::AllianceRegularEvent>();
}

Engine::Color RegularEventShortcutLocation::glowColor() const {
    return (isAllianceEvent() ? KelvoColors::azure() : KelvoColors::blueEventShortcut()).WithAlpha(0.5f);
}

std::string RegularEventShortcutLocation::spriteName() const {
    return isAllianceEvent() ? "kelvo-menu-shortcuts-alliance-regular-events-icon"
                             : "kelvo-menu-shortcuts-regular-events-icon";
}

// The name comes from the event itself, so the localization module is not used.
std::optional<std::string> RegularEventShortcutLocation::Title(const Tarnwick::Core::LocalizationModule&) const {
    return m_RegularEvent->eventName();
}

}  // namespace Kelvo
