#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/liveops/store/tokens/TokenStoreOf.h"
#include "game/social/alliances/store/AllianceStoreItem.h"

namespace Kelvo {
class RestockAllianceStoreAction;
class RestockAllianceStoreWithAdAction;
}  // namespace Kelvo

namespace Kelvo::Alliances {

class AllianceManager;
class AlliancePlayerData;

/// The alliance store: the day's slots of the player's alliance record, bought with alliance tokens, refilled for
/// gold or after a rewarded ad. Its slots may wait for the alliance's level; it is open only to a member once
/// alliances are unlocked.
class AllianceStore : public TokenStoreOf<AlliancePlayerData, AllianceStoreItem, RestockAllianceStoreAction,
                                          RestockAllianceStoreWithAdAction> {
public:
    static void Describe(Engine::Type<AllianceStore>& type);
    static constexpr const char* kAdPlacement = "Alliance_Store_Restock";

    AllianceStore();
    void Construct(Engine::Ref<AllianceManager> alliances);

    bool isAccessible() const override;
    /// Open to the player but for an alliance to be in.
    bool needsAlliance() const;
    Engine::Ref<CampaignMission> unlockMission() const override;

private:
    Engine::Ref<AlliancePlayerData> record() const override;
    int32_t adsPerDay() const override;
    std::string restockPricesText() const override;
    void FollowRecord() override;
    void StopFollowingRecord() override;
    void OnRecordUpdated() { Rebuild(); }

    Engine::Ref<AllianceManager> m_Alliances;
};

}  // namespace Kelvo::Alliances
