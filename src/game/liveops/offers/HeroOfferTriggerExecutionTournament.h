#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/core/scenes/GameManager.h"

namespace Kelvo {
class IHeroTrigger;
}

namespace Kelvo::Offers {

/// Lets one hero offer fire where several want to at one moment: the triggers that enter during a frame compete at
/// the next update, and the best (highest score, then the hero of lowest tier, then the first to enter) fires.
class HeroOfferTriggerExecutionTournament : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<HeroOfferTriggerExecutionTournament>& type) {
        type.Name("Kelvo::Offers::HeroOfferTriggerExecutionTournament").Base<Tarnwick::Core::GameManager>();
    }
    enum class State : int32_t { Sleep = 0, Execute = 1 };

    /// Enters a trigger into the coming contest; one that its owner lets go of before then takes no part.
    void AddTrigger(Engine::Weak<Engine::Object> owner, IHeroTrigger* trigger);
    void DoUpdate() override;
    void Dispose() override;

private:
    struct Entry {
        Engine::Weak<Engine::Object> owner;
        IHeroTrigger* trigger = nullptr;
    };
    void RunTournament(std::vector<Entry> entries);

    std::vector<Entry> m_Triggers;
    State m_State = State::Sleep;
};

}  // namespace Kelvo::Offers
