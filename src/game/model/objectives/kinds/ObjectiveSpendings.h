/*
 * Declares objectives that add up changes in the player's cards, energy and currencies as they
 * happen. Three kinds share a card base that filters by a hero trait, two share a wallet base that
 * filters by a currency, and energy stands alone. The bases hold the subscription and the
 * counting, so a concrete card or currency kind is just an id, a text and one virtual answer.
 * Construct must come before Init, which uses the stored manager to attach the handler, and
 * Dispose must follow to detach it.
 */
#pragma once
#include <string>

#include "game/model/objectives/HeroTrait.h"
#include "game/model/objectives/Objective.h"
#include "game/model/wallet/CurrencyType.h"

// The kinds that count cards gained and currencies spent, as the player's data changes on the device.
namespace Kelvo {

// Forward declarations are enough, because the header uses these types only inside Ref handles.
class Card;
class CardInventory;
class EnergyManager;
class Wallet;

/// Counts hero cards gained for heroes of one trait; spent cards count nothing.
class ObjectiveCollectHeroCardsBase : public Objective {
public:
    static void Describe(Engine::Type<ObjectiveCollectHeroCardsBase>& type) {
        type.Name("Kelvo::ObjectiveCollectHeroCardsBase").Base<Objective>();
    }
    // Stores the inventory without subscribing; that waits for Init, when the trait to compare
    // with is known.
    void Construct(Engine::Ref<CardInventory> cardInventory);
    bool hasShortcut() const override { return true; }
    // The name comes from the trait read in Init, so before that it would be that of a default
    // trait.
    std::string m_ParamY() const override { return AzureName(m_Trait.localizationId()); }
    void Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
              Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) override;
    // Has to be called before the object goes away, since this is where the handler for card
    // changes is removed.
    void Dispose() override;

protected:
    // Read once, in Init, to decide how the parameter is looked up. It can't be asked for in the
    // base constructor, where the subclass's version is not yet in place.
    virtual HeroTrait::Kind trait() const = 0;

private:
    // The amount is the number of cards in one notice and is counted as a whole: 5 cards for a
    // matching hero are a step of 5.
    void OnCardsChanged(const Engine::Ref<Card>& card, int32_t amount);

    Engine::Ref<CardInventory> m_CardInventory;
    // Fixed after Init, so a notice needs just a comparison and no new reading of the parameter.
    HeroTrait m_Trait;
};

class ObjectiveCollectClassHeroCards : public ObjectiveCollectHeroCardsBase {
public:
    static void Describe(Engine::Type<ObjectiveCollectClassHeroCards>& type) {
        type.Name("Kelvo::ObjectiveCollectClassHeroCards").Base<ObjectiveCollectHeroCardsBase>();
    }
    static constexpr const char* id = "collectClassHeroCards";
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveCollectXClassHeroCards"; }

protected:
    // "Class" in the id and the text means the weapon class here, the same trait family as in the
    // raid kind for weapons.
    HeroTrait::Kind trait() const override { return HeroTrait::Kind::WeaponClass; }
};

class ObjectiveCollectElementHeroCards : public ObjectiveCollectHeroCardsBase {
public:
    static void Describe(Engine::Type<ObjectiveCollectElementHeroCards>& type) {
        type.Name("Kelvo::ObjectiveCollectElementHeroCards").Base<ObjectiveCollectHeroCardsBase>();
    }
    static constexpr const char* id = "collectElementHeroCards";
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveCollectXElementHeroCards"; }

protected:
    // The element of the hero behind the card decides, not a property of the card itself.
    HeroTrait::Kind trait() const override { return HeroTrait::Kind::Element; }
};

class ObjectiveCollectFactionHeroCards : public ObjectiveCollectHeroCardsBase {
public:
    static void Describe(Engine::Type<ObjectiveCollectFactionHeroCards>& type) {
        type.Name("Kelvo::ObjectiveCollectFactionHeroCards").Base<ObjectiveCollectHeroCardsBase>();
    }
    static constexpr const char* id = "collectFactionHeroCards";
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveCollectXFactionHeroCards"; }

protected:
    // Together with the id and text, this is all that sets the faction kind apart; the counting
    // stays in the base.
    HeroTrait::Kind trait() const override { return HeroTrait::Kind::Faction; }
};

// Progress is the energy used and not the number of times it was used: drops of 6 and 4 make 10.
class ObjectiveConsumeEnergy : public Objective {
public:
    static void Describe(Engine::Type<ObjectiveConsumeEnergy>& type) {
        type.Name("Kelvo::ObjectiveConsumeEnergy").Base<Objective>();
    }
    static constexpr const char* id = "consumeEnergy";
    void Construct(Engine::Ref<EnergyManager> energyManager) { m_EnergyManager = std::move(energyManager); }
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveConsumeXEnergy"; }
    void Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
              Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) override;
    void Dispose() override;

private:
    // The change is signed and negative when energy falls. The new amount is part of the notice
    // but plays no role in the count.
    void OnEnergyChanged(int32_t newEnergyAmount, int32_t change);

    // Kept after Init because Dispose needs it to reach the data from which the handler is
    // removed.
    Engine::Ref<EnergyManager> m_EnergyManager;
};

/// Counts one currency as the wallet spends it, whatever the purpose.
class ObjectiveSpendCurrencyBase : public Objective {
public:
    static void Describe(Engine::Type<ObjectiveSpendCurrencyBase>& type) {
        type.Name("Kelvo::ObjectiveSpendCurrencyBase").Base<Objective>();
    }
    // Only stores the wallet. Init dereferences it without a test, so this call has to come first.
    void Construct(Engine::Ref<Wallet> wallet) { m_Wallet = std::move(wallet); }
    bool hasShortcut() const override { return true; }
    void Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
              Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) override;
    void Dispose() override;

protected:
    // Asked again at each wallet notice, so it should be cheap and give the same currency for the
    // life of the object.
    virtual CurrencyType currency() const = 0;

private:
    // The sign of the amount tells spending from gaining. The new value and the tag are left
    // unread, so a purchase and any other use count alike.
    void OnCurrencyChanged(CurrencyType type, int32_t newValue, int32_t amount, TransactionTag tag);

    Engine::Ref<Wallet> m_Wallet;
};

class ObjectiveConsumeQuickWinTickets : public ObjectiveSpendCurrencyBase {
public:
    static void Describe(Engine::Type<ObjectiveConsumeQuickWinTickets>& type) {
        type.Name("Kelvo::ObjectiveConsumeQuickWinTickets").Base<ObjectiveSpendCurrencyBase>();
    }
    // The id shortens the name that the class spells out, so search for both when following this
    // kind.
    static constexpr const char* id = "consumeQWTs";
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveConsumeXQuickWinTickets"; }

protected:
    CurrencyType currency() const override { return CurrencyType::QuickWinTicket; }
};

// Progress comes from Intel leaving the wallet and not from a submit event, so each Intel spent
// counts as submitted.
class ObjectiveSubmitIntel : public ObjectiveSpendCurrencyBase {
public:
    static void Describe(Engine::Type<ObjectiveSubmitIntel>& type) {
        type.Name("Kelvo::ObjectiveSubmitIntel").Base<ObjectiveSpendCurrencyBase>();
    }
    static constexpr const char* id = "submitIntel";
    std::string objectiveAnalyticName() const override { return id; }
    // Unlike its ticket sibling, the text id carries no X, and the same id is used for a target of
    // 1 and for larger ones.
    std::string m_LocalizationId() const override { return "ID_ObjectiveSubmitIntel"; }

protected:
    CurrencyType currency() const override { return CurrencyType::Intel; }
};

}  // namespace Kelvo
