#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/liveops/store/tokens/TokenStoreItem.h"

namespace Kelvo {

class DarkZoneStoreItemRaw;

/// A slot of the dark-zone token store, priced in dark-zone tokens.
class DarkZoneStoreItem : public TokenStoreItem {
public:
    static constexpr const char* kRewardTitleId = "ID_DarkZoneStorePurchase";

    DarkZoneStoreItem(Engine::Ref<DarkZoneStoreItemRaw> record, Services services);

    int32_t price() const override;
    std::string rewardTitleId() const override { return kRewardTitleId; }
    RewardType rewardType() const override { return RewardType::DarkZoneToken; }
    /// Spends the tokens, counts the purchase in the slot's record and tells the server.
    void Buy(int32_t storeIndex) override;

private:
    Engine::Ref<DarkZoneStoreItemRaw> m_Record;
};

}  // namespace Kelvo
