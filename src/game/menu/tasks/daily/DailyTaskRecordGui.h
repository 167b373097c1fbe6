#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/tasks/ClaimablePulse.h"
#include "game/menu/tasks/RewardStrip.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Tarnwick::Core {
class GuiPool;
class GUIPooledGrid;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AdsIconTimeScaler;
class AdvertisementManager;
class DailyTask;
class RewardCardGui;

/// One daily task on the tasks screen: its wording, its count against the target, every reward it gives on a strip
/// that slides in from the left, and the button that claims it once complete or leads to where it is played. A task
/// to claim glows, pulses and sparkles; a task done by watching an ad shows the ad's icon on its bar and its button.
class DailyTaskRecordGui : public Engine::Component {
public:
    /// Where the reward strip starts before it slides, and the space a reward card takes on it.
    static constexpr float kStripStart = 506;
    static constexpr float kRewardWidth = 144;
    static constexpr float kSlideSeconds = 0.5f;

    static void Describe(Engine::Type<DailyTaskRecordGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<AdvertisementManager>> advertisementManager);

    /// Shows the task; `claim` runs when its button is tapped.
    void Initialize(Engine::Ref<DailyTask> task, std::function<void(Engine::Ref<DailyTask>)> claim);
    /// Before the record goes back to its pool or out of view: its cards back, its pulse and slide stopped.
    void BeforeHide();
    const Engine::Ref<DailyTask>& task() const { return m_Task; }
    /// The claim button's rectangle, for a pointer.
    Engine::Ref<Engine::RectTransform> claimRectTransform() const;
    /// The reward cards take no press: a tutorial leads to the claim alone.
    void TutorialDisableRewards();

    /// The strip's left offset once slid in, on a record `width` wide with `rewards` cards.
    static float StripEnd(float width, int rewards);
    /// The space each of `rewards` cards takes on a record `width` wide: a whole card while they all fit, else a
    /// little less, so that the strip at rest ends on a card's edge.
    static float RewardCellWidth(float width, int rewards);
    bool isPulsing() const { return m_Pulse.running(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// The main task's record draws its climbing count and its claimed look on this record's bar and text.
    friend class MainDailyTaskRecordGui;

    void OnButton();
    void DrawProgress();
    std::string ProgressText() const;
    void DrawAdIcons();
    void DrawButton();
    const char* ButtonIcon() const;
    bool isInstantAds() const;
    void DrawPulse(bool claimable);
    void ResetStrip();
    Engine::Task<> SlideRewardsAsync(uint32_t shown);
    void FillRewards();
    void FitRewards(float width);

    Engine::Ref<Engine::Image> m_Highlight;
    Engine::Ref<Engine::Text> m_Text;
    Engine::Ref<Engine::Text> m_ProgressText;
    Engine::Ref<Engine::GameObject> m_ProgressPart;
    Engine::Ref<Engine::Image> m_ProgressFill;
    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Image> m_ButtonImage;
    Engine::Ref<Engine::Text> m_ButtonText;
    Engine::Ref<Engine::Image> m_ButtonIcon;
    Engine::Ref<Engine::Image> m_Completed;
    Engine::Ref<Engine::GameObject> m_ClaimableParticles;
    Engine::Ref<Engine::GameObject> m_WatchAdIcon;
    Engine::Ref<Engine::GameObject> m_InstantAdIcon;
    /// Lets the button's ad icon breathe while the ad is still to be watched.
    Engine::Ref<AdsIconTimeScaler> m_AdsIconTimeScaler;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_PooledGrid;
    Engine::Ref<Engine::RectTransform> m_ScrollViewRectTransform;
    /// Whether the reward strip slides in; the main task's stands where the layout puts it.
    bool m_SlideRewards = true;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<AdvertisementManager> m_AdvertisementManager;
    Engine::Ref<DailyTask> m_Task;
    RewardStrip m_Strip;
    std::function<void(Engine::Ref<DailyTask>)> m_Claim;
    ClaimablePulse m_Pulse;
    Engine::Tween m_Slide;
    /// Counts the showings, so that a slide waiting on an earlier one gives up.
    uint32_t m_Shown = 0;
};

}  // namespace Kelvo
