/*
 * Answers for the faction month: its faction, heroes, damage bonuses, crate and store texts.
 * Nearly all of it is worked out from the loaded definition at each call, so a new definition
 * shows at once, and before the first one the answers are neutral. The class is also the month's
 * store: EventCycleStore builds the slots through MakeItem, and each slot asks back here for the
 * faction.
 */
#include "game/liveops/events/cycles/PrimaryEventCycle.h"

#include "engine/core/Log.h"
#include "engine/core/Rounding.h"
#include "framework/config/ConfigurationsModule.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/parsing/ConfigParsing.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/presets/TypePresets.h"
#include "game/model/records/store/EventCyclesDataRaw.h"
#include "game/model/tables/client/PlayerConstants.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

PrimaryEventCycle::PrimaryEventCycle(Engine::Ref<PlayerManager> playerManager, EventCycleStoreItem::Services services,
                                     Engine::Ref<GameModesUnlockManager> unlocks, Engine::Ref<HeroManager> heroManager,
                                     Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations)
    : EventCycleOf(std::move(playerManager)),
      EventCycleStore(std::move(services), std::move(unlocks), StoreShownCommand::EVENT_STORE_ID),
      m_HeroManager(std::move(heroManager)),
      m_Configurations(std::move(configurations)) {}

Faction PrimaryEventCycle::faction() const {
    return definition() ? ConfigParsing::GetFaction(definition()->factionId, false) : Faction::None;
}

// The enumerator's name becomes part of the id: Agents gives "EventCrateAgents". Renaming an
// enumerator therefore changes the crate that is looked for.
std::string PrimaryEventCycle::eventCrateId() const {
    return "EventCrate" + Engine::TypeOf<Faction>().EnumName(static_cast<int64_t>(faction()));
}

std::vector<Engine::Ref<Hero>> PrimaryEventCycle::eventHeroes() const {
    std::vector<Engine::Ref<Hero>> heroes;
    if (!definition() || !m_HeroManager) return heroes;
    // An id the roster does not know is skipped, so the result can be shorter than the
    // definition's list.
    for (const auto& id : definition()->newHeroes)
        if (auto hero = m_HeroManager->GetHero(id)) heroes.push_back(std::move(hero));
    return heroes;
}

int32_t PrimaryEventCycle::eventTokensToSoftCurrencyRatio() const {
    if (!m_Configurations) return 0;
    const auto constants = m_Configurations->GetConfig<PlayerConstants>("PlayerConstants");
    const auto row = constants ? constants->GetRow(PlayerConstants::Ids::convertPrimaryEventTokenToBucks) : nullptr;
    // The table's value is rounded to a whole number, so 2.6 becomes 3; without the module, the
    // table or the row the ratio is 0.
    return row ? Engine::RoundToInt<int32_t>(row->value()) : 0;
}

// The first entry for a hero wins if the list names it twice. The pointer leads into the
// definition and is not to be kept beyond the next load.
const RegularEvents::HeroBonusDataRaw* PrimaryEventCycle::BonusOf(const Hero& hero) const {
    if (!definition()) return nullptr;
    for (const auto& bonus : definition()->heroBonuses)
        if (bonus && bonus->heroId == hero.heroId()) return bonus.get();
    return nullptr;
}

// Listed is what counts, not the size of the bonus: a hero listed with 0 is affected, though
// GetHeroBonus gives 0 for it as for an unlisted one.
bool PrimaryEventCycle::AffectsHero(const Hero& hero) const { return BonusOf(hero) != nullptr; }

float PrimaryEventCycle::GetHeroBonus(const Hero& hero) const {
    const auto* bonus = BonusOf(hero);
    return bonus ? bonus->value : 0.0f;
}

bool PrimaryEventCycle::IsHeroNew(const std::string& heroId) const {
    return definition() && definition()->newHeroes.contains(heroId);
}

std::string PrimaryEventCycle::storeNameLocId() const {
    // None has no faction texts to look up, so the store then takes the general events title.
    const Faction current = faction();
    return current == Faction::None ? std::string("ID_Events")
                                    : FactionGui::GetDefinition(current)->factionStoreLocalizationId;
}

Engine::Ref<EventCycleStoreItem> PrimaryEventCycle::MakeItem(Engine::Ref<EventCycleStoreItemRaw> slot) {
    // The slot gets a callback instead of a fixed faction, so its title follows a newly loaded
    // definition. The callback holds a plain pointer to this cycle, which must outlive any use of
    // it.
    return Engine::New<EventCycleStoreItem>(std::move(slot), services(), [this] { return faction(); });
}

void PrimaryEventCycle::OnSlotsMissing() { Engine::Log::Warning("Slots for primary event cycle store are empty"); }

// Gives 0 while there is no player manager or server time, so a caller has to expect a stamp
// earlier than any real one.
int64_t EventCycleNow(const Engine::Ref<PlayerManager>& playerManager) {
    const auto& time = playerManager ? playerManager->serverTime() : nullptr;
    return time ? static_cast<int64_t>(time->currentTimeStamp()) : 0;
}

}  // namespace Kelvo
