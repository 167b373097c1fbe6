/*
 * Runs the seasonal cycle and the slots of its store. The definition sets the theme, and the theme
 * picks the preset that supplies the store name and the reward titles. Store data arrives
 * separately through LoadStoreData, which also rebuilds the list of heroes on sale. A slot holds a
 * callback to its cycle's theme, so titles and purchases follow the theme that is current at the
 * time of the call.
 */
#include "game/liveops/events/cycles/SecondaryEventCycle.h"

#include <algorithm>

#include "engine/core/Rounding.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/server/module/ServerModule.h"
#include "game/liveops/events/cycles/EventCycleCommands.h"
#include "game/liveops/events/cycles/SecondaryEventCyclePreset.h"
#include "game/model/cards/Card.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/parsing/ConfigParsing.h"
#include "game/model/presets/LoadPreset.h"
#include "game/model/records/store/EventCyclesDataRaw.h"
#include "game/model/rewards/GameRewards.h"
#include "game/model/tables/client/PlayerConstants.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

Engine::Ref<DataPresets::SecondaryEventCyclePreset> SecondaryEventCycleGui::GetDefinition(CycleTheme theme) {
    return LoadPreset<DataPresets::SecondaryEventCyclePreset>(kFolder, theme);
}

SecondaryEventCycle::SecondaryEventCycle(Engine::Ref<PlayerManager> playerManager,
                                         EventCycleStoreItem::Services services,
                                         Engine::Ref<GameModesUnlockManager> unlocks,
                                         Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations)
    : EventCycleOf(std::move(playerManager)),
      EventCycleStore(std::move(services), std::move(unlocks), StoreShownCommand::SECONDARY_EVENT_STORE_ID),
      m_Configurations(std::move(configurations)) {}

void SecondaryEventCycle::LoadDefinition(Engine::Ref<SecondaryCycleDefinition> definition) {
    // Copied before the move below, which can leave the parameter empty. A null definition is
    // parsed like an empty theme name.
    const std::string name = definition ? definition->theme : std::string();
    EventCycleOf::LoadDefinition(std::move(definition));
    m_Theme = ConfigParsing::GetCycleTheme(name, true);
}

bool SecondaryEventCycle::isActive() const {
    const auto& time = playerManager() ? playerManager()->serverTime() : nullptr;
    return definitionWasLoaded() && time && time->IsWithinRange(startTimeStamp(), endTimeStamp());
}

int32_t SecondaryEventCycle::timeTillStart() const { return static_cast<int32_t>(startTimeStamp() - now()); }

int32_t SecondaryEventCycle::eventTokensToSoftCurrencyRatio() const {
    // A missing module, table or row gives 0, so a caller cannot tell a missing ratio from a row
    // that holds 0.
    if (!m_Configurations) return 0;
    const auto constants = m_Configurations->GetConfig<PlayerConstants>("PlayerConstants");
    const auto row = constants ? constants->GetRow(PlayerConstants::Ids::convertSecondaryEventTokenToBucks) : nullptr;
    return row ? Engine::RoundToInt<int32_t>(row->value()) : 0;
}

std::string SecondaryEventCycle::storeNameLocId() const {
    return SecondaryEventCycleGui::GetDefinition(m_Theme)->storeLocalizationId;
}

void SecondaryEventCycle::LoadStoreData(Engine::Ref<EventCycleDataRaw> raw) {
    LoadData(std::move(raw));
    // Cleared so that heroes of earlier data do not linger; storeItems() is read only after
    // LoadData, so the list matches the slots just loaded.
    m_HeroIdsInStore.clear();
    for (const auto& item : storeItems()) {
        const auto card = item->reward ? item->reward.As<GameRewardCard>() : nullptr;
        if (!card || !card->card() || !card->card().As<HeroCard>()) continue;
        // Slots selling hero cards A, B and A leave A, B: the search drops the repeat and keeps
        // the slot order, which a sorted set would lose.
        if (std::ranges::find(m_HeroIdsInStore, card->param()) == m_HeroIdsInStore.end())
            m_HeroIdsInStore.push_back(card->param());
    }
}

Engine::Ref<EventCycleStoreItem> SecondaryEventCycle::MakeItem(Engine::Ref<EventCycleStoreItemRaw> slot) {
    // The callback holds this cycle by raw pointer, so it must not be called once the cycle is
    // gone.
    return Engine::New<SecondaryEventCycleStoreItem>(std::move(slot), services(), [this] { return theme(); });
}

// The base class takes a callback for the faction; a seasonal slot answers it with none.
SecondaryEventCycleStoreItem::SecondaryEventCycleStoreItem(Engine::Ref<EventCycleStoreItemRaw> record,
                                                           Services services, std::function<CycleTheme()> theme)
    : EventCycleStoreItem(std::move(record), std::move(services), [] { return Faction::None; }),
      m_Theme(std::move(theme)) {}

std::string SecondaryEventCycleStoreItem::rewardTitleId() const {
    return SecondaryEventCycleGui::GetDefinition(m_Theme())->rewardDialogLocalizationId;
}

void SecondaryEventCycleStoreItem::BufferPurchase(int32_t storeIndex, const BuyStoreItemCommand::Reward& reward) {
    if (!services().serverModule) return;
    // Prices and theme are read at the moment of buying and travel in one command with the slot
    // index and the reward.
    services().serverModule->BufferAction(
        Engine::New<BuySecondaryEventStoreItemCommand>(storeIndex, tokenPrice(), hardPrice(), m_Theme(), reward));
}

}  // namespace Kelvo

// Stands outside the namespace, hence the full name. In the preset's header the macro would be
// expanded by each source that includes it.
KELVO_REGISTER(Kelvo::DataPresets::SecondaryEventCyclePreset);
