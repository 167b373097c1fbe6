/*
 * Declares the raid rules as a small hierarchy: a shared base ties them to the raid mode, one rule
 * scores starts, and a filtered base scores finishes. The concrete finish rules differ only in id,
 * filter kind and sentence, which the macro supplies as overrides. The filtered base calls those
 * overrides while it initialises, so one scoring path serves them all.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/liveops/events/rules/EventRuleFiltered.h"
#include "game/liveops/events/rules/EventRuleOfMode.h"

namespace Tarnwick::Core {
template <class T>
class CommandAdded;
}

namespace Kelvo {
class FinishRaidAction;
class GameModesUnlockManager;
class HeroManager;
class StartRaidCommand;
}  // namespace Kelvo

namespace Kelvo::RegularEvents {

/// What the raids' rules share: their shortcut leads to the raids, closed while raids are locked.
class EventRuleRaidBase : public EventRuleOfMode {
public:
    static void Describe(Engine::Type<EventRuleRaidBase>& type) {
        type.Name("Kelvo::RegularEvents::EventRuleRaidBase").Base<EventRuleOfMode>();
    }
    // Replaces the `Undefined` of `EventRule` for every raid rule below.
    GameModesGui::GameMode gameMode() const override { return GameModesGui::GameMode::Raid; }

protected:
    bool IsModeLocked(const GameModesUnlockManager& unlocks) const override;
};

/// Points for a raid started that lasts `paramX` hours.
class EventRuleStartRaid final : public EventRuleRaidBase {
public:
    static void Describe(Engine::Type<EventRuleStartRaid>& type) {
        type.Name("Kelvo::RegularEvents::EventRuleStartRaid").Base<EventRuleRaidBase>();
    }
    void Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) override;
    std::string GetId() const override { return "startRaid"; }

private:
    void OnStart(const Engine::Ref<Tarnwick::Core::CommandAdded<StartRaidCommand>>& added);

    int32_t m_Hours = 0;
    // The hours as seconds, worked out once in `Initialize` because each start command is compared
    // in seconds.
    int64_t m_Seconds = 0;
};

/// Points for a raid finished, for each of its heroes that the rule's filter takes; a rule of no filter, or of
/// one hero, scores once.
class EventRuleFinishRaidContainBase : public EventRuleFiltered<EventRuleRaidBase> {
public:
    static void Describe(Engine::Type<EventRuleFinishRaidContainBase>& type) {
        // Names `EventRuleRaidBase` as the base and passes over the `EventRuleFiltered` template
        // in between, which has no description of its own.
        type.Name("Kelvo::RegularEvents::EventRuleFinishRaidContainBase").Base<EventRuleRaidBase>();
    }
    void Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) override;

protected:
    // Called only with an action that exists, since the subscription drops empty ones first.
    virtual void OnFinishRaidAction(const FinishRaidAction& finished);
};

// The fourth argument is pasted after `EventHeroFilter::Kind::`, so it must be a bare enumerator
// name. The id must equal the key in the factory's table.
KELVO_EVENT_FILTERED_RULE(EventRuleFinishRaid, EventRuleFinishRaidContainBase, "finishRaid", Any,
                          "ID_EventRuleFinishRaid");
KELVO_EVENT_FILTERED_RULE(EventRuleFinishRaidClass, EventRuleFinishRaidContainBase, "finishRaidClass", Class,
                          "ID_EventRuleFinishRaidHeroClass");
KELVO_EVENT_FILTERED_RULE(EventRuleFinishRaidElement, EventRuleFinishRaidContainBase, "finishRaidElement", Element,
                          "ID_EventRuleFinishRaidHeroElement");
KELVO_EVENT_FILTERED_RULE(EventRuleFinishRaidFaction, EventRuleFinishRaidContainBase, "finishRaidFaction", Faction,
                          "ID_EventRuleFinishRaidHeroFaction");
KELVO_EVENT_FILTERED_RULE(EventRuleFinishRaidHero, EventRuleFinishRaidContainBase, "finishRaidHero", Hero,
                          "ID_EventRuleFinishRaidHero");
// The one kind here whose `paramX` is read as a number: "7" reaches the filter as 7, and text that
// is no number throws during `Initialize`. The other kinds hand the filter 0 and the raw text.
KELVO_EVENT_FILTERED_RULE(EventRuleFinishRaidHeroTier, EventRuleFinishRaidContainBase, "finishRaidHeroTier", Tier,
                          "ID_EventRuleFinishRaidHeroTier");

}  // namespace Kelvo::RegularEvents
