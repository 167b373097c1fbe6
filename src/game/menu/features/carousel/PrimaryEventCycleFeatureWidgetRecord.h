#pragma once
#include "game/menu/features/carousel/FeatureWidgetRecord.h"

namespace Kelvo {

class PrimaryEventCycleBannerGui;

/// The faction month's card: its new heroes, its name, its faction and the time left, drawn by the events screen's
/// banner of the month on the same card; a press opens the month's dialog.
class PrimaryEventCycleFeatureWidgetRecord : public FeatureWidgetRecord {
public:
    static void Describe(Engine::Type<PrimaryEventCycleFeatureWidgetRecord>& type);

    void Initialize(Engine::Ref<FeatureData> data) override;
    void BeforeReturnToPool() override;

protected:
    void OnButtonClicked() override;

private:
    Engine::Ref<PrimaryEventCycleBannerGui> m_Banner;
};

}  // namespace Kelvo
