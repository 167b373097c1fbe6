#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Tarnwick::Core {
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DailyTask;
class RewardCardGui;

/// One daily task on the tasks screen: its wording, its count against the target, its first reward and the button
/// that claims it once complete.
class DailyTaskRecordGui : public Engine::Component {
public:
    static void Describe(Engine::Type<DailyTaskRecordGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    /// Shows the task; `claim` runs when its complete task's button is tapped.
    void Initialize(Engine::Ref<DailyTask> task, std::function<void(Engine::Ref<DailyTask>)> claim);
    const Engine::Ref<DailyTask>& task() const { return m_Task; }
    /// The claim button's rectangle, for a pointer.
    Engine::Ref<Engine::RectTransform> claimRectTransform() const;
    /// The reward card takes no press: a tutorial leads to the claim alone.
    void TutorialDisableRewards();

protected:
    void Awake() override;
    void OnDestroy() override;

    /// The count in azure over the target.
    static std::string CountText(int64_t current, int64_t target);

private:
    /// The main task's record draws its climbing count and its claimed look on this record's bar and text.
    friend class MainDailyTaskRecordGui;

    Engine::Ref<Engine::Text> m_Text;
    Engine::Ref<Engine::Text> m_ProgressText;
    Engine::Ref<Engine::Image> m_ProgressFill;
    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Image> m_ButtonImage;
    Engine::Ref<Engine::Text> m_ButtonText;
    Engine::Ref<Engine::Image> m_ButtonIcon;
    Engine::Ref<Engine::Image> m_Completed;
    Engine::Ref<RewardCardGui> m_Reward;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<DailyTask> m_Task;
    std::function<void(Engine::Ref<DailyTask>)> m_Claim;

    void OnButton();
    void DrawProgress();
    std::string ProgressText() const;
    void DrawButton();
    const char* ButtonIcon() const;
};

}  // namespace Kelvo
