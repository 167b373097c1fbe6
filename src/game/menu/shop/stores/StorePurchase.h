#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/gui/references/GUIReference.h"

namespace Tarnwick::Core {
class GUIMenu;
class LocalizationModule;
class SoundEntryBase;
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {

class ConfirmStorePurchaseDialog;
class DialogCache;
class FindCurrencyDialog;
class GameRewardParsing;
class RewardManagerGui;
class StoreItem;
class Wallet;

/// The purchase of a store slot, as a slot of the store dialog and the store reward dialog's buy-again run it: the
/// wallet test, the question, and the purchase that hands a fresh copy of the reward to the reward dialog.
class StorePurchase {
public:
    struct Services {
        Engine::Ref<Wallet> wallet;
        Engine::Ref<DialogCache> dialogCache;
        Engine::Ref<RewardManagerGui> rewardManagerGui;
        Engine::Ref<GameRewardParsing> rewardParsing;
        Engine::Ref<Tarnwick::Core::LocalizationModule> localization;
        Engine::Ref<Tarnwick::Core::SoundsManager> sounds;
        Engine::Ref<Tarnwick::Core::GUIMenu> menu;
    };

    StorePurchase() = default;
    explicit StorePurchase(Services services);

    /// False while a question of the confirmation dialog waits: a second tap must not ask again.
    bool CanAsk() const;
    /// True when the wallet holds each of the slot's prices; otherwise the first shortfall goes to the dialog cache
    /// and the find-currency dialog shows it.
    bool PassesWalletTest(const StoreItem& item) const;
    /// Asks the confirmation dialog about the slot; no without one.
    Engine::Task<bool> Confirm(const StoreItem& item) const;
    /// Buys the slot: the purchase sound, a fresh copy of its reward for the reward dialog, the slot's own purchase,
    /// and the slot kept in the dialog cache for buying again.
    void Buy(const Engine::Ref<StoreItem>& item, int32_t index,
             const Engine::Ref<Tarnwick::Core::SoundEntryBase>& sound) const;

private:
    Engine::Ref<ConfirmStorePurchaseDialog> confirmation() const;

    Services m_Services;
    Engine::Ref<Tarnwick::Core::GUIReference<FindCurrencyDialog>> m_FindCurrencyDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<ConfirmStorePurchaseDialog>> m_ConfirmDialog;
};

}  // namespace Kelvo
