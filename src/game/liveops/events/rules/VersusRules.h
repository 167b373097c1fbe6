#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/liveops/events/rules/EventRule.h"

namespace Kelvo {
class EndVersusGameAction;
class GameModesUnlockManager;
namespace PVP {
class PlayerVsPlayerManager;
}
}  // namespace Kelvo

namespace Kelvo::RegularEvents {

/// What the versus rules share: they hear every match end the server accepted, and their shortcut leads to the
/// versus lobby, closed while versus is locked.
class EventRuleVersus : public EventRule {
public:
    static void Describe(Engine::Type<EventRuleVersus>& type) {
        type.Name("Kelvo::RegularEvents::EventRuleVersus").Base<EventRule>();
    }
    void Construct(Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks,
                   Engine::Optional<Engine::Ref<PVP::PlayerVsPlayerManager>> versusManager);
    void Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) override;
    bool hasShortcut() const override { return true; }
    bool isLockedShortcut() const override;

protected:
    virtual void OnEnd(const EndVersusGameAction& ended) = 0;
    virtual const char* localizationId() const = 0;
    const Engine::Ref<PVP::PlayerVsPlayerManager>& versusManager() const { return m_VersusManager; }

private:
    Engine::Ref<GameModesUnlockManager> m_GameModesUnlockManager;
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
    const char* localizationId() const override { return "ID_EventRuleVersusWinMatch"; }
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
    const char* localizationId() const override { return "ID_EventRuleVersusSendZombies"; }
};

}  // namespace Kelvo::RegularEvents
