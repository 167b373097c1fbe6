/*
 * Narrows the shared zone selection to the regular ladder. The public methods only forward to the
 * base under dark-zone names, so the selection state lives in the base; the two overrides decide
 * which stages it covers.
 */
#pragma once
#include "game/modes/zones/dark-zone/ZoneSelectionManager.h"

namespace Kelvo {

/// The selection of the regular dark zone; its badge in the menu hears `NotificationChanged`.
class SelectDarkZoneManager : public ZoneSelectionManager {
public:
    static void Describe(Engine::Type<SelectDarkZoneManager>& type) {
        type.Name("Kelvo::SelectDarkZoneManager").Base<ZoneSelectionManager>();
    }

    void SetActualDarkZoneStage() { SetActualStage(); }
    void DarkZoneScreenAnimationsFinished() { ScreenAnimationsFinished(); }
    const Engine::Ref<DarkZoneMission>& currentDarkZone() const { return currentMission(); }
    int32_t currentDarkZoneStageIndex() const { return currentStageIndex(); }
    const Engine::Ref<NewDarkZoneOpenedEvent>& darkZoneOpened() const { return opened(); }

protected:
    std::vector<Engine::Ref<DarkZoneStageBase>> KindStages() const override;
    // Must agree with KindStages, as the base uses this test before searching that list.
    bool IsOfKind(const DarkZoneStageBase& stage) const override;
};

}  // namespace Kelvo
