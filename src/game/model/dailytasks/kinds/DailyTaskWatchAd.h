#pragma once
#include <string>

#include "game/model/dailytasks/DailyTask.h"

namespace Kelvo {

class AdvertisementManager;

/// Done by watching rewarded ads of its own placement; its rewards choose the placement and the wording.
class DailyTaskWatchAd : public DailyTask {
public:
    static void Describe(Engine::Type<DailyTaskWatchAd>& type) {
        type.Name("Kelvo::DailyTaskWatchAd").Base<DailyTask>();
    }
    void Construct(Engine::Ref<AdvertisementManager> advertisementManager) {
        m_AdvertisementManager = std::move(advertisementManager);
    }
    std::string taskName() const override { return "watchRewardAd"; }
    std::string text() const override { return Localize(m_TextId); }
    std::string instantText() const override { return Localize(m_InstantTextId); }
    bool hasWatchAdProgress() const override { return true; }
    bool hasGuiClickAbleButton() const override { return !isClaimed(); }
    bool canBeShownToPlayer() const override;
    void Init(Engine::Ref<DailyTaskDataRaw> record, Engine::Ref<DailyTask> predecessor) override;
    void Dispose() override;

    /// Shows a rewarded ad of the task's placement.
    void StartWatchingAd();

private:
    void ChooseWording();
    void OnAdClosed(const std::string& placement, bool rewarded);

    Engine::Ref<AdvertisementManager> m_AdvertisementManager;
    std::string m_Source = "Task_Reward";
    std::string m_TextId = "ID_DailyTaskWatchVideoForReward";
    std::string m_InstantTextId = "ID_DailyTaskGetReward";
};

}  // namespace Kelvo
