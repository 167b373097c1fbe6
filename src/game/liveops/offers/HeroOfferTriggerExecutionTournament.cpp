#include "game/liveops/offers/HeroOfferTriggerExecutionTournament.h"

#include <utility>

#include "game/liveops/offers/triggers/IHeroTrigger.h"
#include "game/model/heroes/Hero.h"

namespace Kelvo::Offers {

KELVO_REGISTER(HeroOfferTriggerExecutionTournament);

void HeroOfferTriggerExecutionTournament::AddTrigger(Engine::Weak<Engine::Object> owner, IHeroTrigger* trigger) {
    if (trigger) m_Triggers.push_back({std::move(owner), trigger});
}

void HeroOfferTriggerExecutionTournament::DoUpdate() {
    GameManager::DoUpdate();
    if (m_State == State::Execute) {
        m_State = State::Sleep;
        RunTournament(std::exchange(m_Triggers, {}));
    } else if (!m_Triggers.empty()) {
        m_State = State::Execute;
    }
}

void HeroOfferTriggerExecutionTournament::Dispose() {
    m_Triggers.clear();
    m_State = State::Sleep;
    GameManager::Dispose();
}

void HeroOfferTriggerExecutionTournament::RunTournament(std::vector<Entry> entries) {
    std::vector<IHeroTrigger*> competitors;
    // Held while it runs: firing may let go of the offer and with it of the trigger.
    std::vector<Engine::Ref<Engine::Object>> alive;
    for (const Entry& entry : entries)
        if (auto owner = entry.owner.Lock()) {
            alive.push_back(std::move(owner));
            competitors.push_back(entry.trigger);
        }
    if (competitors.empty()) return;
    const auto tier = [](const IHeroTrigger* trigger) { return trigger->hero() ? trigger->hero()->tier() : 0; };
    // Only a strictly better one replaces the best: among equals the first to enter wins.
    IHeroTrigger* winner = competitors.front();
    for (IHeroTrigger* competitor : competitors)
        if (competitor->score() > winner->score() ||
            (competitor->score() == winner->score() && tier(competitor) < tier(winner)))
            winner = competitor;
    winner->ExecuteAsWinnerOfTournament();
}

}  // namespace Kelvo::Offers
