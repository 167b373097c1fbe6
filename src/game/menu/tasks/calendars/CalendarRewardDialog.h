#pragma once
#include <utility>
#include <vector>

#include "engine/tasks/Task.h"
#include "engine/tween/RealTimeTweens.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIPooledGrid;
class GuiPool;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AdvertisementManager;
class BigCardReward;
class Calendar;
class CalendarsManager;
class DialogCache;
class GameReward;
class HeroEvolveManager;
class HeroUnlockManager;

/// The reward just claimed from a login calendar, revealed on a big card, with the hint of the next rare day and
/// the offer of an ad that doubles it. Today's reward is granted on the device once: at the reveal, at the close or
/// at the hide, whichever comes first.
class CalendarRewardDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<CalendarRewardDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool, Engine::Ref<DialogCache> dialogCache,
                   Engine::Optional<Engine::Ref<HeroUnlockManager>> heroUnlockManager,
                   Engine::Optional<Engine::Ref<HeroEvolveManager>> heroEvolveManager,
                   Engine::Ref<CalendarsManager> calendarsManager,
                   Engine::Optional<Engine::Ref<AdvertisementManager>> advertisementManager);

    static constexpr float kFrame = 1.f / 60.f;
    static constexpr int kStaggerFrames = 13;

    const std::vector<Engine::Ref<GameReward>>& rewards() const { return m_Rewards; }

protected:
    void OnDestroy() override;
    void OnDisable() override;
    void Show() override;
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void Update() override;

private:
    void HideForAnimation();
    void Animate();
    void StopAnimation();
    void UpdateItems();
    /// The ad offer shows while today's reward can still be doubled and an ad is ready.
    void ShowAdOffer();
    void LogMissingTodayReward() const;
    void OnWatchAdClicked();
    void OnCloseClicked();
    void OnAdWatched(Engine::Ref<GameReward> newDoubleReward);
    void OnHeroUnlocked();
    void OnHeroEvolved();
    Engine::Ref<Engine::GameObject> GetItem(int index);
    void FreeItem(const Engine::Ref<Engine::GameObject>& item);
    std::vector<std::pair<int, Engine::Ref<BigCardReward>>> LiveCards() const;

    Engine::Ref<Engine::Text> m_Hint;
    Engine::Ref<Engine::GameObject> m_Particles;
    Engine::Ref<Engine::CanvasGroup> m_RewardsCanvasGroup;
    Engine::Ref<Engine::Image> m_MiddleBackground;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_PooledGrid;
    Engine::Ref<Engine::GameObject> m_WatchAdPart;
    Engine::Ref<Engine::GameObject> m_WatchHint;
    Engine::Ref<Engine::Button> m_WatchAdButton;
    Engine::Ref<Engine::GameObject> m_WatchAdIcon;
    Engine::Ref<Engine::GameObject> m_InstantAdIcon;
    Engine::Ref<Engine::Button> m_CloseButton;

    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<HeroUnlockManager> m_HeroUnlockManager;
    Engine::Ref<HeroEvolveManager> m_HeroEvolveManager;
    Engine::Ref<CalendarsManager> m_CalendarsManager;
    Engine::Ref<AdvertisementManager> m_AdvertisementManager;

    std::vector<Engine::Ref<GameReward>> m_Rewards;
    Engine::Ref<Calendar> m_Calendar;
    Engine::RealTimeTweens m_TweenList;
    bool m_ReadyToAnimate = false;
    bool m_WatchedAd = false;
    bool m_Connected = false;
};

}  // namespace Kelvo
