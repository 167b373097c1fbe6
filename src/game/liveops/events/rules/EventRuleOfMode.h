#pragma once
#include "engine/core/Ref.h"
#include "game/liveops/events/rules/EventRule.h"

namespace Kelvo {
class GameModesUnlockManager;
class HeroManager;
}  // namespace Kelvo

namespace Kelvo::RegularEvents {

/// What the rules of a game mode share: their shortcut leads to the mode, closed while the mode is locked, and
/// they find the heroes of a deed in the roster.
class EventRuleOfMode : public EventRule {
public:
    static void Describe(Engine::Type<EventRuleOfMode>& type) {
        type.Name("Kelvo::RegularEvents::EventRuleOfMode").Base<EventRule>();
    }
    void Construct(Engine::Optional<Engine::Ref<HeroManager>> heroManager,
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks);
    bool hasShortcut() const override { return true; }
    bool isLockedShortcut() const override;
    const Engine::Ref<HeroManager>& heroManager() const { return m_HeroManager; }

protected:
    /// Whether the unlocks keep the rule's mode closed.
    virtual bool IsModeLocked(const GameModesUnlockManager& unlocks) const = 0;

private:
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<GameModesUnlockManager> m_GameModesUnlockManager;
};

}  // namespace Kelvo::RegularEvents
