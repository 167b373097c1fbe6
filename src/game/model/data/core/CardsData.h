#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Type.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/cards/CardsFactory.h"
#include "game/model/records/core/CardsDataRaw.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {

class Card;
class CatalystCard;
class CardConfig;
class CardConfigRow;

/// The cards the player owns, by card id, with one card object for each kind of the card table. The server owns
/// the counts: each player-data reply replaces them and rebuilds the cards; between replies the game adds and
/// spends here at the moment it sends the matching request.
class CardsData : public Tarnwick::Core::DataAccessObject<CardsData, CardsDataRaw> {
public:
    static void Describe(Engine::Type<CardsData>& type) { type.Name("Kelvo::CardsData"); }
    void Construct(Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule,
                   Engine::Ref<CardsFactory> factory);

    Engine::Event<> InventoryChanged;
    /// A card and the signed change of its count.
    Engine::Event<const Engine::Ref<Card>&, int32_t> CardsChanged;

    int32_t GetCardAmount(const std::string& id) const;
    /// False for an id the player never owned, even for 0.
    bool HasEnoughCards(const std::string& id, int32_t amount) const;
    void AddCard(const std::string& id, int32_t amount);
    /// Spends without checking the count, which may go below 0: callers ask `HasEnoughCards` first.
    void SpendCard(const std::string& id, int32_t amount);

    /// The card of an id, or none with an error line.
    Engine::Ref<Card> GetCard(const std::string& id) const;
    /// The card of an id, an elemental template's id taking the element's name first.
    Engine::Ref<Card> GetCard(const std::string& id, ElementType element) const;
    bool IsCardId(const std::string& id) const;
    bool IsHeroCard(const std::string& id) const;
    bool IsElementalCard(const std::string& id) const;
    /// The catalyst of the same element one tier lower, which fuses into `catalyst`; none for the first tier.
    Engine::Ref<CatalystCard> GetCatalystForFusion(const CatalystCard& catalyst) const;
    /// One list per element, list i for the element of value i + 1, each by tier.
    const std::array<std::vector<Engine::Ref<CatalystCard>>, 5>& catalystGroups() const { return m_CatalystGroups; }
    const std::map<std::string, Engine::Ref<Card>>& cards() const { return m_Cards; }

protected:
    void OnLoaded() override;

private:
    Engine::Ref<CardConfigRow> FindRow(const std::string& id) const;
    bool IsTemplate(const std::string& id) const;
    void AddCardObject(const Engine::Ref<CardConfigRow>& row);
    void RaiseCardsChanged(const std::string& id, int32_t change);

    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationsModule;
    Engine::Ref<CardsFactory> m_Factory;
    Engine::Ref<CardConfig> m_Config;
    std::map<std::string, Engine::Ref<Card>> m_Cards;
    std::array<std::vector<Engine::Ref<CatalystCard>>, 5> m_CatalystGroups;
};

}  // namespace Kelvo
