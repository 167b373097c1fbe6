#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/liveops/store/tokens/TokenStoreItem.h"

namespace Kelvo::PVP {

class MultiplayerStoreItemRaw;

/// A slot of the versus store, priced in versus tokens and locked below a team, VIP or alliance level.
class MultiplayerStoreItem : public TokenStoreItem {
public:
    static constexpr const char* kRewardTitleId = "ID_VersusStorePurchase";

    MultiplayerStoreItem(Engine::Ref<MultiplayerStoreItemRaw> record, Services services);

    int32_t price() const override;
    std::string rewardTitleId() const override { return kRewardTitleId; }
    RewardType rewardType() const override { return RewardType::VersusToken; }
    /// Spends the tokens, counts the purchase in the slot's record and buffers the purchase for the server.
    void Buy(int32_t storeIndex) override;

private:
    Engine::Ref<MultiplayerStoreItemRaw> m_Record;
};

}  // namespace Kelvo::PVP
