#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/liveops/events/rules/EventRuleFiltered.h"
#include "game/liveops/events/rules/EventRuleOfMode.h"

namespace Kelvo {
class EndVersusGameAction;
class GameModesUnlockManager;
class HeroManager;
namespace PVP {
class PlayerVsPlayerManager;
}
}  // namespace Kelvo

namespace Kelvo::RegularEvents {

/// What the versus rules share: they hear every match end the server accepted, and their shortcut leads to the
/// versus lobby, closed while versus is locked.
class EventRuleVersus : public EventRuleOfMode {
public:
    static void Describe(Engine::Type<EventRuleVersus>& type) {
        type.Name("Kelvo::RegularEvents::EventRuleVersus").Base<EventRuleOfMode>();
    }
    void Construct(Engine::Optional<Engine::Ref<PVP::PlayerVsPlayerManager>> versusManager);
    void Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) override;

protected:
    bool IsModeLocked(const GameModesUnlockManager& unlocks) const override;
    virtual void OnEnd(const EndVersusGameAction& ended) = 0;
    virtual const char* sentenceId() const = 0;
    const Engine::Ref<PVP::PlayerVsPlayerManager>& versusManager() const { return m_VersusManager; }

private:
    Engine::Ref<PVP::PlayerVsPlayerManager> m_VersusManager;
};

/// Points for a match won.
class EventRuleVersusWinMatch : public EventRuleVersus {
public:
    static void Describe(Engine::Type<EventRuleVersusWinMatch>& type) {
        type.Name("Kelvo::RegularEvents::EventRuleVersusWinMatch").Base<EventRuleVersus>();
    }
    std::string GetId() const override { return "versusWinMatch"; }

protected:
    void OnEnd(const EndVersusGameAction& ended) override;
    const char* sentenceId() const override { return "ID_EventRuleVersusWinMatch"; }
};

/// Points for each zombie the player sent to the other side in a match, won or lost.
class EventRuleVersusSendZombies : public EventRuleVersus {
public:
    static void Describe(Engine::Type<EventRuleVersusSendZombies>& type) {
        type.Name("Kelvo::RegularEvents::EventRuleVersusSendZombies").Base<EventRuleVersus>();
    }
    std::string GetId() const override { return "versusSendZombies"; }

protected:
    void OnEnd(const EndVersusGameAction& ended) override;
    const char* sentenceId() const override { return "ID_EventRuleVersusSendZombies"; }
};

/// Points for each hero of the match's team that the rule's filter takes, won or lost: the named hero counts
/// once, heroes of the tier each.
class EventRuleVersusContainBase : public EventRuleFiltered<EventRuleVersus> {
public:
    static void Describe(Engine::Type<EventRuleVersusContainBase>& type) {
        type.Name("Kelvo::RegularEvents::EventRuleVersusContainBase").Base<EventRuleVersus>();
    }
    void Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) override;
    GameModesGui::GameMode gameMode() const override { return GameModesGui::GameMode::Multiplayer; }

protected:
    void OnEnd(const EndVersusGameAction& ended) override;
    const char* sentenceId() const override { return localizationId(); }
};

KELVO_EVENT_FILTERED_RULE(EventRuleVersusHero, EventRuleVersusContainBase, "versusHero", Hero,
                          "ID_EventRuleVersusHero");
KELVO_EVENT_FILTERED_RULE(EventRuleVersusHeroTier, EventRuleVersusContainBase, "versusHeroTier", Tier,
                          "ID_EventRuleVersusHeroTier");

}  // namespace Kelvo::RegularEvents
