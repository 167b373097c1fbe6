#pragma once
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "game/analytics/AnalyticsBase.h"

namespace Tarnwick::Core {
class AssetDownloadError;
class AssetDownloadEvent;
class EventAggregator;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AssetsPredownloadEvent;
class SessionAnalytics;

/// Download questions, and the downloads behind them: shown, finished, cancelled or failed. The parameters are
/// kept from one event to the next, so a value once set goes out until it is set again.
class AssetDownloadingAnalytics : public AnalyticsBase {
public:
    AssetDownloadingAnalytics(AnalyticsManager& analyticsManager, Engine::Ref<SessionAnalytics> session,
                              Tarnwick::Core::EventAggregator& events);
    AnalyticSites useForSites() const override { return AnalyticSites::Firebase; }

private:
    void UpdateParameters();
    void Report(const char* eventName);
    void ShowDialog(const std::string& debugName, int64_t size);
    void ReportEnd(const char* eventName, float startTime, bool batch);
    void OnAssetDownload(const Engine::Ref<Tarnwick::Core::AssetDownloadEvent>& question);
    void OnAssetPreDownload(const Engine::Ref<AssetsPredownloadEvent>& question);
    void OnAssetDownloadError(const Tarnwick::Core::AssetDownloadError& error);
    void Cancelled();
    // The answers come from the player at any later time: the reporter, gone by then with the consent or the
    // manager, is held weakly, and so are the download's own signals.
    static Engine::Task<> FollowDownloadAsync(Engine::Weak<AssetDownloadingAnalytics> self,
                                              Engine::Ref<Tarnwick::Core::AssetDownloadEvent> question);
    static Engine::Task<> FollowPreDownloadAsync(Engine::Weak<AssetDownloadingAnalytics> self,
                                                 Engine::Ref<AssetsPredownloadEvent> question);

    Engine::Ref<SessionAnalytics> m_Session;
};

}  // namespace Kelvo
