#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"

namespace Tarnwick::Core {
class GUIMenu;
template <class T>
class GUIReference;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CalendarsManager;
class DialogCache;
class RewardDialog;

/// Turns the calendars' claims into the reward dialog, which grants today's reward on the device once.
class CalendarsGuiManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<CalendarsGuiManager>& type) {
        type.Name("Kelvo::CalendarsGuiManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<CalendarsManager> calendarsManager,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    Engine::Task<> InitAsync() override;
    void Dispose() override;

private:
    void OnCalendarRewardClaimed(const std::string& calendarId);
    Engine::Task<> ShowReward(std::string calendarId);

    Engine::Ref<CalendarsManager> m_CalendarsManager;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::GUIReference<RewardDialog>> m_RewardDialog;
    bool m_Subscribed = false;
};

}  // namespace Kelvo
