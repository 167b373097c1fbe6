#pragma once
#include "framework/core/scenes/GameManager.h"

namespace Kelvo {

class MissionStartedEvent;

/// The cover that hides the game scene while a mission loads; it goes when the mission starts.
class MissionLoadingCover : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<MissionLoadingCover>& type) {
        type.Name("Kelvo::MissionLoadingCover").Base<Tarnwick::Core::GameManager>();
    }
    Engine::Task<> InitAsync() override;

private:
    void OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started);
};

}  // namespace Kelvo
