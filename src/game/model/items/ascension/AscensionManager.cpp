/*
 * Supplies heroes with ascension items and exchanges spare hero cards for catalysts. The two rules
 * start at zero and are replaced on each player-data event, which InitAsync subscribes to. An
 * exchange has two halves that share GetNumberOfConvertedCards: GetExchange builds the reward
 * without spending anything, and ConvertHeroCards spends the cards and queues the server command.
 * Both must count from the same number of cards, or the reward and the command would disagree.
 */
#include "game/model/items/ascension/AscensionManager.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Rounding.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/model/cards/Card.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/items/ascension/AscensionItem.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/tables/heroes/AscensionConfig.h"
#include "game/model/tables/heroes/AscensionConstants.h"
#include "game/start/server/commands/roster/RosterCommands.h"

namespace Kelvo {

KELVO_REGISTER(AscensionManager);

void AscensionManager::Construct(Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                                 Engine::Ref<CardInventory> cardInventory,
                                 Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule,
                                 Engine::Ref<GameRewardParsing> gameRewardParsing) {
    m_ServerModule = std::move(serverModule);
    m_CardInventory = std::move(cardInventory);
    m_ConfigurationsModule = std::move(configurationsModule);
    m_GameRewardParsing = std::move(gameRewardParsing);
}

Engine::Task<> AscensionManager::InitAsync() {
    // Only subscribes; the rules are not read here, so they remain zero until the first event
    // arrives. The subscription is handed to disposables, which ties it to this manager's cleanup.
    disposables().Add(
        eventAggregator().Subscribe<Tarnwick::Core::IGetDataServerAction>(this, &AscensionManager::OnDataLoaded));
    return GameManager::InitAsync();
}

void AscensionManager::OnDataLoaded(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>&) { ReadConstants(); }

void AscensionManager::ReadConstants() {
    using Ids = AscensionConstants::Ids;
    // Fetched anew on each call rather than kept, so that constants replaced by a later load take
    // effect.
    const auto constants = m_ConfigurationsModule->GetConfig<AscensionConstants>("AscensionConstants");
    if (!constants) throw std::runtime_error("Missing table AscensionConstants");
    // While this is still 0, AscensionItem::locked is false for any hero whose tier is 0 or more.
    m_MinimumTierForAscending = Engine::CheckedCast<int32_t>(constants->GetRow(Ids::heroTierRequirement)->floatValue());
    m_ConversionRatio = Engine::CheckedCast<int32_t>(constants->GetRow(Ids::heroCardsForCatalyst)->floatValue());
}

Engine::Ref<AscensionItem> AscensionManager::CreateAscensionItem(IItemHero& hero) {
    const auto config = m_ConfigurationsModule->GetConfig<AscensionConfig>("AscensionConfig");
    if (!config) throw std::runtime_error("Missing table AscensionConfig");
    // The item gets a reference to this manager and asks it for the rules on every call, so items
    // made earlier also see rules that change later.
    return Engine::New<AscensionItem>(Engine::Ref<AscensionManager>(this), m_CardInventory->data(), config, hero,
                                      "AscensionConfig");
}

int32_t AscensionManager::GetNumberOfConvertedCards(const IItemHero& hero) const {
    // No rule yet (before the first player data) converts nothing, rather than dividing by zero.
    if (m_ConversionRatio <= 0) return 0;
    // Only whole catalysts count: 25 cards at a ratio of 10 give 2.5, floored to 2.
    const float catalysts = static_cast<float>(hero.currentCards()) / static_cast<float>(m_ConversionRatio);
    return Engine::CheckedCast<int32_t>(std::floor(catalysts));
}

Engine::Ref<CatalystCard> AscensionManager::GetConvertedCard(const IItemHero& hero) const {
    // The id is the fixed prefix plus the enumerator name of the hero's damage type, so renaming
    // an ElementType value would break the match with the card table.
    const std::string id =
        "CatalystTier1" + Engine::TypeOf<ElementType>().EnumName(static_cast<int64_t>(hero.damageType()));
    return m_CardInventory->data()->GetCard(id).As<CatalystCard>();
}

int32_t AscensionManager::GetExchange(const IItemHero& hero, Engine::Ref<GameReward>& reward) const {
    const int32_t catalysts = GetNumberOfConvertedCards(hero);
    const auto card = GetConvertedCard(hero);
    // The card's id is needed for the record below, so a missing catalyst stops the exchange
    // before any reward exists.
    if (!card) throw std::runtime_error("No tier-1 catalyst to exchange the cards of hero " + hero.heroId() + " for");
    auto record = Engine::New<DatabaseReward>();
    record->type = RewardType::Card;
    record->param = card->id();
    // The amount may be 0 when the hero has too few cards; the record is converted all the same.
    record->amount = catalysts;
    reward = m_GameRewardParsing->ConvertToGameReward(record);
    return catalysts;
}

void AscensionManager::ConvertHeroCards(const IItemHero& hero) {
    // A refused exchange is logged and returns before any card is spent or any command queued; the
    // caller gets no result to tell the two outcomes apart.
    if (hero.tier() != hero.maxTier()) {
        Engine::Log::Error("Cant exchange cards for hero {}", hero.heroId());
        return;
    }
    const int32_t catalysts = GetNumberOfConvertedCards(hero);
    // Multiplying back charges only for whole catalysts: of 25 cards at a ratio of 10, 20 are
    // spent and 5 stay with the hero.
    const int32_t spent = catalysts * m_ConversionRatio;
    m_CardInventory->data()->SpendCard(hero.heroId(), spent);
    // Carries both the cards spent and the catalysts due, so the command matches the local
    // spending above.
    m_ServerModule->BufferAction(
        Engine::New<Server::ExchangeHeroCardsForCatalystCommand>(hero.heroId(), spent, catalysts));
}

}  // namespace Kelvo
