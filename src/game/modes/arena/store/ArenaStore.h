#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/liveops/store/tokens/TokenStoreOf.h"
#include "game/model/tables/arena/ArenaStringConstants.h"
#include "game/modes/arena/store/ArenaStoreItem.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class ArenaData;
class ArenaManager;
class RestockArenaStoreAction;
class RestockArenaStoreWithAdAction;

/// The arena store: the day's slots of the player's arena record, bought with the arena tokens that runs earn,
/// refilled for gold or after a rewarded ad. It opens with the arena mode.
class ArenaStore
    : public TokenStoreOf<ArenaData, ArenaStoreItem, RestockArenaStoreAction, RestockArenaStoreWithAdAction> {
public:
    static void Describe(Engine::Type<ArenaStore>& type);
    static constexpr const char* kAdPlacement = "Arena_Store_Restock";

    ArenaStore();
    void Construct(Engine::Ref<ArenaManager> arena, Engine::Ref<Tarnwick::Core::ConfigurationsModule> tables);

    bool isAccessible() const override;
    Engine::Ref<CampaignMission> unlockMission() const override;

private:
    Engine::Ref<ArenaData> record() const override;
    int32_t adsPerDay() const override;
    std::string restockPricesText() const override;
    void FollowRecord() override;
    void StopFollowingRecord() override;
    void OnRecordLoaded() { Rebuild(); }
    std::string ConstantText(ArenaStringConstants::Ids id) const;

    Engine::Ref<ArenaManager> m_Arena;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_Tables;
};

}  // namespace Kelvo
