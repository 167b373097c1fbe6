#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "framework/core/scenes/GameManager.h"

namespace Engine {
class Container;
}
namespace Tarnwick::Core {
class ConfigurationsModule;
class IGetDataServerAction;
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AscensionItem;
class CardInventory;
class CatalystCard;
class GameReward;
class GameRewardParsing;
class IItemHero;

/// Makes every hero's ascension slot, holds the two ascension rules of the current tables, and turns a
/// fully evolved hero's spare cards into tier-1 catalysts of its element.
class AscensionManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<AscensionManager>& type) {
        type.Name("Kelvo::AscensionManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<Tarnwick::Core::ServerModule> serverModule, Engine::Ref<CardInventory> cardInventory,
                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule,
                   Engine::Ref<GameRewardParsing> gameRewardParsing);
    /// Reads the rules again at every player-data load.
    Engine::Task<> InitAsync() override;

    /// Throws when the ascension table is missing, so that the hero is left out.
    Engine::Ref<AscensionItem> CreateAscensionItem(IItemHero& hero);
    /// How many catalysts the hero's own cards are worth.
    int32_t GetNumberOfConvertedCards(const IItemHero& hero) const;
    /// The tier-1 catalyst of the hero's element; none when the card table lacks it.
    Engine::Ref<CatalystCard> GetConvertedCard(const IItemHero& hero) const;
    /// How many catalysts the exchange gives, with the card reward that the reward dialog claims for them.
    int32_t GetExchange(const IItemHero& hero, Engine::Ref<GameReward>& reward) const;
    /// Spends the cards worth whole catalysts and tells the server, which adds the catalysts; the caller claims
    /// them locally through the exchange's reward. Only for a hero at its maximum tier.
    void ConvertHeroCards(const IItemHero& hero);

    int32_t minimumTierForAscending() const { return m_MinimumTierForAscending; }
    /// Hero cards per catalyst.
    int32_t conversionRatio() const { return m_ConversionRatio; }

    /// Sets both rules from the current ascension constants.
    void ReadConstants();

private:
    void OnDataLoaded(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>& action);

    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<CardInventory> m_CardInventory;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationsModule;
    Engine::Ref<GameRewardParsing> m_GameRewardParsing;
    int32_t m_MinimumTierForAscending = 0;
    int32_t m_ConversionRatio = 0;
};

}  // namespace Kelvo
