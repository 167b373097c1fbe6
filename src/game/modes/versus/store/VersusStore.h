#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tasks/Disposable.h"
#include "game/liveops/store/tokens/TokenStoreOf.h"
#include "game/modes/versus/store/MultiplayerStoreItem.h"

namespace Kelvo {
class RestockVersusStoreAction;
class RestockVersusStoreActionWithAd;
namespace Alliances {
class AllianceManager;
}
}  // namespace Kelvo

namespace Kelvo::PVP {

class PlayerVsPlayerData;
class PlayerVsPlayerManager;

/// The versus store: the day's slots of the player's versus record, bought with the versus tokens that matches
/// pay, refilled for gold or after a rewarded ad. Its slots may wait for the player's alliance level; it opens
/// with the versus mode.
class VersusStore : public TokenStoreOf<PlayerVsPlayerData, MultiplayerStoreItem, RestockVersusStoreAction,
                                        RestockVersusStoreActionWithAd> {
public:
    static void Describe(Engine::Type<VersusStore>& type);
    static constexpr const char* kAdPlacement = "Versus_Store_Restock";

    VersusStore();
    void Construct(Engine::Ref<PlayerVsPlayerManager> versus,
                   Engine::Optional<Engine::Ref<Alliances::AllianceManager>> alliances);

    bool isAccessible() const override;
    Engine::Ref<CampaignMission> unlockMission() const override;

private:
    Engine::Ref<PlayerVsPlayerData> record() const override;
    int32_t adsPerDay() const override;
    std::string restockPricesText() const override;
    void FollowRecord() override;
    void StopFollowingRecord() override { m_RecordLoaded.Dispose(); }

    Engine::Ref<PlayerVsPlayerManager> m_Versus;
    Engine::Ref<Alliances::AllianceManager> m_Alliances;
    Engine::Disposable m_RecordLoaded;
};

}  // namespace Kelvo::PVP
