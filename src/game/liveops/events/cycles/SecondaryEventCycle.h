#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/liveops/events/cycles/EventCycle.h"
#include "game/liveops/events/cycles/EventCycleStore.h"
#include "game/model/records/competition/EventCyclesDefinition.h"
#include "game/model/records/core/Enums.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
}

namespace Kelvo {

/// A seasonal cycle beside the faction month, for a window of its own: its theme gives its look and texts, and its
/// store sells for secondary event tokens or gold. It exists whether or not the server defines one; `visible`
/// tells whether the last definitions carried it.
class SecondaryEventCycle : public EventCycleOf<SecondaryCycleDefinition>, public EventCycleStore {
public:
    static void Describe(Engine::Type<SecondaryEventCycle>& type) { type.Name("Kelvo::SecondaryEventCycle"); }
    SecondaryEventCycle(Engine::Ref<PlayerManager> playerManager, EventCycleStoreItem::Services services,
                        Engine::Ref<GameModesUnlockManager> unlocks,
                        Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations);

    /// Keeps the definition and parses its theme; an unknown name gives `Christmas`.
    void LoadDefinition(Engine::Ref<SecondaryCycleDefinition> definition) override;
    CycleTheme theme() const { return m_Theme; }
    /// From the start stamp (included) to the end stamp (excluded), on the server clock.
    bool isActive() const;
    /// Seconds until the start; 0 or less once started.
    int32_t timeTillStart() const;
    std::string eventCrateId() const override { return "EventCrate" + id(); }
    int32_t eventTokensToSoftCurrencyRatio() const;
    /// The heroes whose cards the store sells, in the slots' order, each once.
    const std::vector<std::string>& heroIdsInStore() const { return m_HeroIdsInStore; }
    void SetVisible(bool visible) { m_Visible = visible; }

    int32_t storeTimeRemaining() const override { return timeRemaining(); }
    bool isVisible() const override { return m_Visible; }
    bool hasEventCrateBanner() const override { return false; }
    std::string storeNameLocId() const override;
    StoreType guiStoreType() const override { return StoreType::SecondaryEventStore; }
    int32_t sortingPriority() const override { return 1; }
    void LoadStoreData(Engine::Ref<EventCycleDataRaw> raw);

protected:
    Engine::Ref<EventCycleStoreItem> MakeItem(Engine::Ref<EventCycleStoreItemRaw> slot) override;

private:
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_Configurations;
    CycleTheme m_Theme = CycleTheme::Christmas;
    std::vector<std::string> m_HeroIdsInStore;
    bool m_Visible = false;
};

/// A slot of the seasonal store: priced in secondary event tokens, titled by the theme.
class SecondaryEventCycleStoreItem : public EventCycleStoreItem {
public:
    SecondaryEventCycleStoreItem(Engine::Ref<EventCycleStoreItemRaw> record, Services services,
                                 std::function<CycleTheme()> theme);
    std::string rewardTitleId() const override;

protected:
    CurrencyType tokenCurrency() const override { return CurrencyType::SecondaryEventToken; }
    RewardType tokenRewardType() const override { return RewardType::EventSecondaryTokens; }
    void BufferPurchase(int32_t storeIndex, const BuyStoreItemCommand::Reward& reward) override;

private:
    std::function<CycleTheme()> m_Theme;
};

}  // namespace Kelvo
