#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/rewards/GameRewardParsing.h"

namespace Tarnwick::Core {
class ProductMetadata;
}

namespace Kelvo {

class DatabaseReward;
class KelvoIAPManager;

/// A gift from the visitors that the player opens: its id and the rewards inside, in the reply's order.
class AlienGift : public Engine::Object {
public:
    static void Describe(Engine::Type<AlienGift>& type) { type.Name("Kelvo::AlienGift"); }
    AlienGift() = default;
    AlienGift(const Engine::Ref<GameRewardParsing>& rewardParsing, const GameRewardParsing::Records& serverRewards,
              std::string id)
        : giftId(std::move(id)), rewards(rewardParsing->ConvertToGameRewards(&serverRewards, nullptr, false)) {}

    std::string giftId;
    GameRewardParsing::Rewards rewards;
};

/// Opened for watching an ad.
class AdvertisementAlienGift : public AlienGift {
public:
    static void Describe(Engine::Type<AdvertisementAlienGift>& type) {
        type.Name("Kelvo::AdvertisementAlienGift").Base<AlienGift>();
    }
    using AlienGift::AlienGift;
};

class FreeAlienGift : public AlienGift {
public:
    static void Describe(Engine::Type<FreeAlienGift>& type) { type.Name("Kelvo::FreeAlienGift").Base<AlienGift>(); }
    using AlienGift::AlienGift;
};

/// Sold in the store, as the in-app configuration it refers to prices it: its product, and a dearer one whose price
/// is shown struck through.
class InAppAlienGift : public AlienGift {
public:
    static void Describe(Engine::Type<InAppAlienGift>& type) { type.Name("Kelvo::InAppAlienGift").Base<AlienGift>(); }
    InAppAlienGift() = default;
    InAppAlienGift(const Engine::Ref<GameRewardParsing>& rewardParsing, const GameRewardParsing::Records& serverRewards,
                   std::string inAppReference, std::string id)
        : AlienGift(rewardParsing, serverRewards, std::move(id)), inAppConfigReference(std::move(inAppReference)) {}

    /// Names the two store products of its row and the store that prices them.
    void SetStore(Engine::Ref<KelvoIAPManager> store, std::string sold, std::string previous);
    Engine::Ref<Tarnwick::Core::ProductMetadata> metadata() const;
    Engine::Ref<Tarnwick::Core::ProductMetadata> previousMetadata() const;
    bool isProductInfoLoaded() const { return metadata() && previousMetadata(); }
    /// The store's price texts; "?" while the store has not told them.
    std::string formattedPrice() const;
    std::string previousFormattedPrice() const;
    /// The saving over the previous price, to the nearest five per cent; 0 without both prices.
    float discount() const;

    std::string inAppConfigReference;
    std::string storeId;
    std::string previousStoreId;

private:
    Engine::Ref<KelvoIAPManager> m_Store;
};

/// Paid with hard currency; the previous price is shown struck through.
class GoldAlienGift : public AlienGift {
public:
    static void Describe(Engine::Type<GoldAlienGift>& type) { type.Name("Kelvo::GoldAlienGift").Base<AlienGift>(); }
    GoldAlienGift() = default;
    GoldAlienGift(const Engine::Ref<GameRewardParsing>& rewardParsing, const GameRewardParsing::Records& serverRewards,
                  int32_t price, int32_t previousPrice, std::string id)
        : AlienGift(rewardParsing, serverRewards, std::move(id)), hardPrice(price), previousHardPrice(previousPrice) {}

    /// The saving over the previous price; 0 without one.
    float discount() const {
        return previousHardPrice > 0 ? 1.0f - static_cast<float>(hardPrice) / static_cast<float>(previousHardPrice)
                                     : 0.0f;
    }

    int32_t hardPrice = 0;
    int32_t previousHardPrice = 0;
};

}  // namespace Kelvo
