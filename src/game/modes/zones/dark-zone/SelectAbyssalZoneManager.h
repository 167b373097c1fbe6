#pragma once
#include "game/modes/zones/dark-zone/ZoneSelectionManager.h"

namespace Kelvo {

class AbyssalZoneStage;

/// The selection of the abyssal zone. It tells every change of stage, and a bought stage; a closed abyssal zone
/// shows its first stage.
class SelectAbyssalZoneManager : public ZoneSelectionManager {
public:
    static void Describe(Engine::Type<SelectAbyssalZoneManager>& type) {
        type.Name("Kelvo::SelectAbyssalZoneManager").Base<ZoneSelectionManager>();
    }

    Engine::Task<> InitAsync() override;
    void Dispose() override;

    Engine::Event<> StageSwitched;
    Engine::Event<> StageUnlocked;

    void SetActualAbyssalZoneStage() { SetActualStage(); }
    void AbyssalZoneScreenAnimationsFinished() { ScreenAnimationsFinished(); }
    const Engine::Ref<DarkZoneMission>& currentAbyssalZone() const { return currentMission(); }
    int32_t currentAbyssalZoneStageIndex() const { return currentStageIndex(); }
    const Engine::Ref<NewDarkZoneOpenedEvent>& abyssalZoneOpenedEvent() const { return opened(); }

protected:
    std::vector<Engine::Ref<DarkZoneStageBase>> KindStages() const override;
    bool IsOfKind(const DarkZoneStageBase& stage) const override;
    bool ShowsLockedStage() const override { return true; }
    void OnStageSwitched() override { StageSwitched.Raise(); }

private:
    void OnStageBought(const Engine::Ref<AbyssalZoneStage>& stage);
};

}  // namespace Kelvo
