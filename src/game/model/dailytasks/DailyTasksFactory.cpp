#include "game/model/dailytasks/DailyTasksFactory.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/inject/Container.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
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

using Maker = Engine::Ref<DailyTask> (*)(Engine::Container& container);

template <class Kind>
Engine::Ref<DailyTask> Make(Engine::Container& container) {
    return container.Create<Kind>();
}

struct Entry {
    const char* type;
    Maker make;
};

/// The kinds by the server's type; "tradeGold" counts nothing on the device.
const std::vector<Entry>& Table() {
    static const std::vector<Entry> table = {
        {"main", &Make<DailyTaskMain>},
        {"login", &Make<DailyTaskLogin>},
        {"winCampaign", &Make<DailyTaskWinCampaign>},
        {"winHardCampaign", &Make<DailyTaskWinHardCampaign>},
        {"completeRaid", &Make<DailyTaskFinishRaid>},
        {"completeDarkZone", &Make<DailyTaskWinDarkZone>},
        {"completeDailyOps", &Make<DailyTaskWinDailyOps>},
        {"upgradeItem", &Make<DailyTaskUpgradeItem>},
        {"upgradeHeroSkill", &Make<DailyTaskUpgradeHeroSkill>},
        {"openCrates", &Make<DailyTaskOpenCrate>},
        {"tradeGold", &Make<DailyTask>},
        {"watchAd", &Make<DailyTaskWatchAd>},
        {"progressArena", &Make<DailyTaskArenaProgress>},
        {"spinWheel", &Make<DailyTaskSpinWheel>},
        {"powerFight", &Make<DailyTaskPowerFight>},
        {"alienGift", &Make<DailyTaskAlienGift>},
        {"playVersus", &Make<DailyTaskPlayerVsPlayer>},
    };
    return table;
}

const std::unordered_map<std::string_view, Maker>& Cache() {
    static const std::unordered_map<std::string_view, Maker> cache = [] {
        std::unordered_map<std::string_view, Maker> byType;
        for (const Entry& entry : Table()) byType.emplace(entry.type, entry.make);
        return byType;
    }();
    return cache;
}

}  // namespace

Engine::Ref<DailyTask> DailyTasksFactory::Create(std::string_view taskType) const {
    const auto found = Cache().find(taskType);
    if (found == Cache().end()) {
        Engine::Log::Error("Can not find {}", taskType);
        return {};
    }
    return found->second(*m_Container);
}

std::vector<std::string> DailyTasksFactory::types() {
    std::vector<std::string> all;
    for (const Entry& entry : Table()) all.emplace_back(entry.type);
    return all;
}

}  // namespace Kelvo
