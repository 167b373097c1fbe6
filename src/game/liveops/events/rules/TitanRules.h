#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/liveops/events/rules/EventRule.h"

namespace Kelvo::Alliances {
class AllianceManager;
class EndTitanGameAction;
}  // namespace Kelvo::Alliances

namespace Kelvo::RegularEvents {

/// Points for each heart broken on an alliance titan of the rarity `paramY`; its shortcut leads to the titans, or
/// to the alliance search for a player in no alliance.
class EventRuleTitanBreakHeart : public EventRule {
public:
    static void Describe(Engine::Type<EventRuleTitanBreakHeart>& type) {
        type.Name("Kelvo::RegularEvents::EventRuleTitanBreakHeart").Base<EventRule>();
    }
    void Construct(Engine::Optional<Engine::Ref<Alliances::AllianceManager>> allianceManager);
    void Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) override;
    std::string GetId() const override { return "titanBreakHeart"; }
    bool hasShortcut() const override { return true; }
    bool isLockedShortcut() const override;
    GameModesGui::GameMode gameMode() const override { return GameModesGui::GameMode::Titan; }

protected:
    std::vector<std::string> textArguments() const override;

private:
    void OnEnd(const Engine::Ref<Alliances::EndTitanGameAction>& ended);

    Engine::Ref<Alliances::AllianceManager> m_AllianceManager;
    Alliances::TitanRarity m_Rarity = Alliances::TitanRarity::Normal;
};

}  // namespace Kelvo::RegularEvents
