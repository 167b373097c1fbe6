#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "game/liveops/store/tokens/TokenStore.h"

namespace Kelvo {

/// A token store over its feature's record `TData`, which keeps the day's slots, its restock and ad counts and
/// whether the store was seen. `TItem` is the slot's class, `TRestock` and `TAdRestock` the server's two restocks.
template <class TData, class TItem, class TRestock, class TAdRestock>
class TokenStoreOf : public TokenStore {
public:
    using TokenStore::TokenStore;

    Engine::Task<> InitAsync() override {
        co_await GameManager::InitAsync();
        ListStore();
        FollowRecord();
        Rebuild();
    }
    void Dispose() override {
        StopFollowingRecord();
        TokenStore::Dispose();
    }

    bool canRestockWithAdv() const override { return canWatchAd() && storeRestocksWithAdRemaining() > 0; }
    int32_t restocksDoneCount() const override {
        const auto data = record();
        return data ? data->raw().restockCount : 0;
    }
    bool hasStoreNotification() const override {
        const auto data = record();
        return isAccessible() && data && !data->raw().shown;
    }
    void BuyStoreRestock(int32_t price) override {
        const auto data = record();
        if (!data || !SpendGold(price)) return;
        data->CountStoreRestock(false);
        SendRestock(Engine::New<TRestock>(price, data, paidRestocks()), false).Forget();
    }
    void StoreOpened() override {
        const auto data = record();
        if (!data || data->raw().shown) return;
        data->MarkStoreShown();
        TellSeen();
    }

    /// Ad restocks left today.
    int32_t storeRestocksWithAdRemaining() const {
        const auto data = record();
        return data ? adsPerDay() - data->raw().adCount : 0;
    }

protected:
    /// The player's record of the feature, or none.
    virtual Engine::Ref<TData> record() const = 0;
    /// The restocks after an ad that a day allows.
    virtual int32_t adsPerDay() const = 0;
    /// Calls `Rebuild` whenever the record loads, until `StopFollowingRecord`.
    virtual void FollowRecord() = 0;
    virtual void StopFollowingRecord() = 0;

    /// Builds a slot for each of the record's raw slots, in order.
    void Rebuild() {
        ClearItems();
        if (const auto data = record())
            for (const auto& slot : data->raw().slots)
                if (slot) AddItem(Engine::New<TItem>(slot, services().items), slot->item);
        StoreRefreshed.Raise();
    }

private:
    void RestockAfterAd() override {
        const auto data = record();
        if (!data) return;
        data->CountStoreRestock(true);
        SendRestock(Engine::New<TAdRestock>(data, StoreRestocks{storeRestocksWithAdRemaining(), false}), true).Forget();
    }
};

}  // namespace Kelvo
