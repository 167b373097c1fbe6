/*
 * Declares objective classes for live-operations activity, built on the Objective life cycle of
 * Construct, Init and Dispose. Concrete classes supply a string id and a translation key, and
 * progress goes through the counter inherited from Objective. The two concrete crate classes share
 * a base that takes in purchases and leaves to Counted how many crates of a purchase matter. The
 * wheel and token classes also override Dispose and hold references to the exchange objects and
 * the wallet.
 */
#pragma once
#include <string>

#include "game/model/objectives/CratePurchase.h"
#include "game/model/objectives/Objective.h"
#include "game/model/wallet/CurrencyType.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
template <class T>
class CommandAdded;
}  // namespace Tarnwick::Core

// Kinds of crates, the wheel and the live events: crates opened, wheel spins and the live events' points, tiers
// and tokens.
namespace Kelvo {

class AddEventPointsCommand;
class BuyCrateAction;
class ClaimDistrictCrateAction;
class ClaimEventTierCommand;
class ClaimFreeCrateAction;
class ExchangeData;
class ExchangeManager;
class Wallet;

class ObjectiveSpinWheel : public Objective {
public:
    static void Describe(Engine::Type<ObjectiveSpinWheel>& type) {
        type.Name("Kelvo::ObjectiveSpinWheel").Base<Objective>();
    }
    // The same string is returned as the analytics name, so changing it also changes what
    // objectiveAnalyticName reports.
    static constexpr const char* id = "spinWheel";
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveSpinWheelXTimes"; }
    // The manager arrives as an optional, so it may be absent and m_ExchangeManager has to be
    // treated as possibly null.
    void Construct(Engine::Optional<Engine::Ref<ExchangeManager>> exchange);
    void Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
              Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) override;
    void Dispose() override;

private:
    // Takes no argument, so a spin is worth exactly one whatever it won: five calls add 5 to the
    // progress.
    void OnSpun() { Increment(1); }

    Engine::Ref<ExchangeManager> m_ExchangeManager;
    Engine::Ref<ExchangeData> m_Exchange;
};

/// Counts the crates that purchases of the shop open, as their "CrateShopConfig" row tells.
class ObjectiveBuyCratesBase : public Objective {
public:
    static void Describe(Engine::Type<ObjectiveBuyCratesBase>& type) {
        type.Name("Kelvo::ObjectiveBuyCratesBase").Base<Objective>();
    }
    bool hasShortcut() const override { return true; }
    // The module is optional here too, so code that reads the crate rows must allow for a null
    // m_Configurations.
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurations);
    void Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
              Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) override;

protected:
    /// The crates of a purchase that the kind counts.
    virtual int32_t Counted(const CratePurchase& purchase) const = 0;

private:
    // Private and not virtual: a subclass changes what is counted by overriding Counted, not by
    // replacing this handler.
    void OnBought(const Engine::Ref<BuyCrateAction>& bought);

    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_Configurations;
};

/// Every crate: bought, of a district or free.
class ObjectiveOpenCrates : public ObjectiveBuyCratesBase {
public:
    static void Describe(Engine::Type<ObjectiveOpenCrates>& type) {
        type.Name("Kelvo::ObjectiveOpenCrates").Base<ObjectiveBuyCratesBase>();
    }
    static constexpr const char* id = "openCrates";
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveOpenXCrates"; }
    // The base handler accepts only a BuyCrateAction, so district and free crates have to be wired
    // up by this override, on top of the purchases the base takes in.
    void Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
              Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) override;

protected:
    // Takes the crate number as it stands, without looking at found or eventCrate, so event crates
    // count here as well.
    int32_t Counted(const CratePurchase& purchase) const override { return purchase.crates; }
};

// Narrows the base to event crates. It has no Init of its own, so it hears only what the base
// class listens to.
class ObjectiveOpenEventCrates : public ObjectiveBuyCratesBase {
public:
    static void Describe(Engine::Type<ObjectiveOpenEventCrates>& type) {
        type.Name("Kelvo::ObjectiveOpenEventCrates").Base<ObjectiveBuyCratesBase>();
    }
    static constexpr const char* id = "openEventCrates";
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override {
        // A target of exactly 1 picks the text for a single crate; any other target, 0 included,
        // picks the text with a number in it.
        return targetX() == 1 ? "ID_ObjectiveOpenOneEventCrates" : "ID_ObjectiveOpenXEventCrates";
    }

protected:
    // A purchase counts only when its row was found and marks an event crate. A found event
    // purchase with 10 crates gives 10; the same purchase without the eventCrate flag, or with
    // found false, gives 0.
    int32_t Counted(const CratePurchase& purchase) const override {
        return purchase.found && purchase.eventCrate ? purchase.crates : 0;
    }
};

// Has no injected services, fields or handler method of its own, so all of its wiring belongs in
// Init.
class ObjectiveCollectEventPoints : public Objective {
public:
    static void Describe(Engine::Type<ObjectiveCollectEventPoints>& type) {
        type.Name("Kelvo::ObjectiveCollectEventPoints").Base<Objective>();
    }
    static constexpr const char* id = "collectEventPoints";
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveCollectXEventPoints"; }
    void Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
              Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) override;
};

// X names a tier here and is not an amount to gather, which is why the displayed target is
// overridden below.
class ObjectiveClaimEventTier : public Objective {
public:
    static void Describe(Engine::Type<ObjectiveClaimEventTier>& type) {
        type.Name("Kelvo::ObjectiveClaimEventTier").Base<Objective>();
    }
    static constexpr const char* id = "claimEventTier";
    bool hasShortcut() const override { return true; }
    // Fixed at 1 whatever targetX() holds, so an objective for tier 5 asks for one claim on screen
    // and not for five.
    int32_t guiTarget() const override { return 1; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveClaimEventTierX"; }
    void Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
              Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) override;

private:
    // The parameter wraps the claim command in CommandAdded, so the handler reacts to a command
    // being added, not to a bare command.
    void OnTierClaimed(const Engine::Ref<Tarnwick::Core::CommandAdded<ClaimEventTierCommand>>& added);
};

class ObjectiveCollectEventTokens : public Objective {
public:
    static void Describe(Engine::Type<ObjectiveCollectEventTokens>& type) {
        type.Name("Kelvo::ObjectiveCollectEventTokens").Base<Objective>();
    }
    static constexpr const char* id = "collectEventTokens";
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveCollectXEventTokens"; }
    // Unlike the optional services above, the wallet is a plain reference: this kind is built on
    // the assumption that there is one.
    void Construct(Engine::Ref<Wallet> wallet);
    void Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
              Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) override;
    void Dispose() override;

private:
    // Carries the currency type because one wallet holds several currencies, and the new value
    // apart from the amount. Progress in tokens collected has to follow the amount, since adding
    // newValue would count the whole balance again at every change.
    void OnCurrencyChanged(CurrencyType type, int32_t newValue, int32_t amount, TransactionTag tag);

    Engine::Ref<Wallet> m_Wallet;
};

}  // namespace Kelvo
