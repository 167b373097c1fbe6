#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/liveops/store/tokens/TokenStoreItem.h"

namespace Kelvo::Alliances {

class AllianceStoreItemRaw;

/// A slot of the alliance store, priced in alliance tokens and locked below an alliance level.
class AllianceStoreItem : public TokenStoreItem {
public:
    static constexpr const char* kRewardTitleId = "ID_AllianceStorePurchase";

    AllianceStoreItem(Engine::Ref<AllianceStoreItemRaw> record, Services services);

    int32_t price() const override;
    std::string rewardTitleId() const override { return kRewardTitleId; }
    RewardType rewardType() const override { return RewardType::AllianceToken; }
    /// Spends the tokens, counts the purchase in the slot's record and buffers the purchase for the server.
    void Buy(int32_t storeIndex) override;

private:
    Engine::Ref<AllianceStoreItemRaw> m_Record;
};

}  // namespace Kelvo::Alliances
