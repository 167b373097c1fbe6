#include "game/model/records/core/DatabasePlayerData.h"

namespace Kelvo {

DatabasePlayerData::DatabasePlayerData(const Engine::Ref<DatabasePlayerData>& oldData)
    : playerId(oldData->playerId), acceptedTerms(oldData->acceptedTerms) {}

Engine::Ref<DatabasePlayerData> DatabasePlayerData::GetTestingData() {
    auto data = Engine::New<DatabasePlayerData>();
    data->energy = Engine::New<EnergyDataRaw>();
    data->player = Engine::New<PlayerDetailDataRaw>();
    data->wallet = Engine::New<WalletDataRaw>();
    data->skillPoints = Engine::New<HeroSkillPointsDataRaw>();
    data->cards = Engine::New<CardsDataRaw>();
    data->nanoBots = Engine::New<NanoBotsDataRaw>();
    data->heroes = Engine::New<HeroesDataRaw>();
    auto gray = Engine::New<HeroDataRaw>();
    gray->unlockTime = 1;
    data->heroes->heroes["Gray"] = gray;
    data->missions = Engine::New<MissionManagerDataRaw>();
    data->tutorial = Engine::New<TutorialDataRaw>();
    for (const char* done : {"tutMission", "sniper", "reload", "mainDailyTasks"})
        data->tutorial->completedTutorials[done] = true;
    data->vipData = Engine::New<VipDataRaw>();
    data->vipData->level = 30;
    data->vipData->points = 400000;
    data->growthFundsData = Engine::New<GrowthFundsDataRaw>();
    data->portraitData = Engine::New<PortraitDataRaw>();
    data->portraitData->selected = "Nolan";
    return data;
}

}  // namespace Kelvo
