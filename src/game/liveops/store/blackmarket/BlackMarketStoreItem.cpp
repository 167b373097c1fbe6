#include "game/liveops/store/blackmarket/BlackMarketStoreItem.h"

#include "game/model/records/store/StoreItemRaw.h"

namespace Kelvo {

BlackMarketStoreItem::BlackMarketStoreItem(Engine::Ref<BlackMarketStoreItemRaw> record,
                                           Engine::Ref<VipManager> vipManager,
                                           Engine::Ref<PlayerDetailManager> playerDetail,
                                           std::function<int32_t()> allianceLevel)
    : m_Record(std::move(record)),
      m_VipManager(std::move(vipManager)),
      m_PlayerDetail(std::move(playerDetail)),
      m_AllianceLevel(std::move(allianceLevel)) {}

int32_t BlackMarketStoreItem::softPrice() const { return m_Record->costSoft; }
int32_t BlackMarketStoreItem::hardPrice() const { return m_Record->costHard; }
bool BlackMarketStoreItem::backwardCompatibleBought() const { return m_Record->bought; }
int32_t BlackMarketStoreItem::maxPurchases() const { return m_Record->maxPurchases; }
int32_t BlackMarketStoreItem::purchases() const { return m_Record->purchases; }
int32_t BlackMarketStoreItem::playerLevelRequirement() const { return m_Record->teamLevelRequirement; }
int32_t BlackMarketStoreItem::vipLevelRequirement() const { return m_Record->vipLevelRequirement; }
int32_t BlackMarketStoreItem::allianceLevelRequirement() const { return m_Record->allianceLevelRequirement; }
int32_t BlackMarketStoreItem::guiValue() const { return m_Record->guiValue; }

void BlackMarketStoreItem::Buy(int32_t) {
    // TODO(shop): the server's black market sells no slot yet; the purchase goes to its buy endpoint once it
    // exists, which prices and grants the slot from its own tables.
}

StoreItem::State BlackMarketStoreItem::GetState() const {
    if (bought()) return State::Bought;
    if (IsLocked(m_VipManager, m_PlayerDetail, m_AllianceLevel ? m_AllianceLevel() : 0)) return State::Locked;
    return State::Buy;
}

}  // namespace Kelvo
