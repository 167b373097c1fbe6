#pragma once
#include "game/menu/features/carousel/FeatureWidgetRecord.h"

namespace Kelvo {

class SecondaryEventCycleBannerGui;

/// The season's card: its picture, name, token and the time left, drawn by the events screen's banner of
/// the season on the same card; a press opens the season's dialog.
class SecondaryEventCycleFeatureWidgetRecord : public FeatureWidgetRecord {
public:
    static void Describe(Engine::Type<SecondaryEventCycleFeatureWidgetRecord>& type);

    void Initialize(Engine::Ref<FeatureData> data) override;
    void BeforeReturnToPool() override;

protected:
    void OnButtonClicked() override;

private:
    Engine::Ref<SecondaryEventCycleBannerGui> m_Banner;
};

}  // namespace Kelvo
