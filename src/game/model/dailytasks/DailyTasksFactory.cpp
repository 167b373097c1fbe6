/*
 * Turns a server type name into a new daily task object. Table() pairs each known name with a
 * maker function, Create looks a name up there and runs the maker with the factory's container,
 * and types() lists the names of the same table. One constant table serves every factory object,
 * so the kind Create picks depends on the name alone.
 */
#include "game/model/dailytasks/DailyTasksFactory.h"

#include "engine/core/Log.h"
#include "engine/inject/Container.h"
#include "engine/inject/KindsOf.h"
#include "framework/config/ConfigurationsModule.h"
#include "game/liveops/aliengifts/AlienGiftManager.h"
#include "game/liveops/exchange/ExchangeManager.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/hub/managers/LockedGuiManager.h"
#include "game/model/dailytasks/DailyTaskServices.h"
#include "game/model/dailytasks/kinds/DailyTaskCampaignWins.h"
#include "game/model/dailytasks/kinds/DailyTaskFeatureKinds.h"
#include "game/model/dailytasks/kinds/DailyTaskHeroUpgrades.h"
#include "game/model/dailytasks/kinds/DailyTaskLogin.h"
#include "game/model/dailytasks/kinds/DailyTaskMain.h"
#include "game/model/dailytasks/kinds/DailyTaskWatchAd.h"
#include "game/start/ads/AdvertisementManager.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo {

KELVO_REGISTER(DailyTasksFactory);

namespace {

using Kinds = Engine::KindsOf<DailyTask>;

/// The kinds by the server's type; "tradeGold" counts nothing on the device.
const Kinds& Table() {
    // Built on the first call and kept from then on. The keys are the server's names, which can
    // differ from a task's own taskName(): "completeRaid" makes DailyTaskFinishRaid, which calls
    // itself "finishRaids".
    static const Kinds table = {
        {"main", &Kinds::Make<DailyTaskMain>},
        {"login", &Kinds::Make<DailyTaskLogin>},
        {"winCampaign", &Kinds::Make<DailyTaskWinCampaign>},
        {"winHardCampaign", &Kinds::Make<DailyTaskWinHardCampaign>},
        {"completeRaid", &Kinds::Make<DailyTaskFinishRaid>},
        {"completeDarkZone", &Kinds::Make<DailyTaskWinDarkZone>},
        {"completeDailyOps", &Kinds::Make<DailyTaskWinDailyOps>},
        {"upgradeItem", &Kinds::Make<DailyTaskUpgradeItem>},
        {"upgradeHeroSkill", &Kinds::Make<DailyTaskUpgradeHeroSkill>},
        {"openCrates", &Kinds::Make<DailyTaskOpenCrate>},
        {"tradeGold", &Kinds::Make<DailyTask>},
        {"watchAd", &Kinds::Make<DailyTaskWatchAd>},
        {"progressArena", &Kinds::Make<DailyTaskArenaProgress>},
        {"spinWheel", &Kinds::Make<DailyTaskSpinWheel>},
        {"powerFight", &Kinds::Make<DailyTaskPowerFight>},
        {"alienGift", &Kinds::Make<DailyTaskAlienGift>},
        {"playVersus", &Kinds::Make<DailyTaskPlayerVsPlayer>},
    };
    return table;
}

}  // namespace

Engine::Ref<DailyTask> DailyTasksFactory::Create(std::string_view taskType) const {
    const auto make = Table().Find(taskType);
    // An unknown name ends here with an empty Ref, before the container is touched, so callers
    // have to check the result.
    if (!make) {
        Engine::Log::Error("Can not find {}", taskType);
        return {};
    }
    // Precondition: the factory was given a container. The constructor's default argument leaves
    // it empty, which does no harm to types(), as that is static.
    return make(*m_Container);
}

std::vector<std::string> DailyTasksFactory::types() { return Table().ids(); }

}  // namespace Kelvo
