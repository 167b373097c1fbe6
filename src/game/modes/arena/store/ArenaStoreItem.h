#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/liveops/store/tokens/TokenStoreItem.h"

namespace Kelvo {

class ArenaStoreItemRaw;

/// A slot of the arena store, priced in arena tokens.
class ArenaStoreItem : public TokenStoreItem {
public:
    static constexpr const char* kRewardTitleId = "ID_ArenaStorePurchase";

    ArenaStoreItem(Engine::Ref<ArenaStoreItemRaw> record, Services services);

    int32_t price() const override;
    std::string rewardTitleId() const override { return kRewardTitleId; }
    RewardType rewardType() const override { return RewardType::ArenaToken; }
    /// Spends the tokens, counts the purchase in the slot's record and buffers the purchase for the server.
    void Buy(int32_t storeIndex) override;

private:
    Engine::Ref<ArenaStoreItemRaw> m_Record;
};

}  // namespace Kelvo
