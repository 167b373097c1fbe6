#pragma once
#include <functional>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIModule;
}

namespace Kelvo {

class CampaignManager;
class EndGameReward;
class EndRewardGUI;

/// A reward tile with a button under it that multiplies the reward for watching an ad. The ad is the screen's
/// manager's to play and to grant; the tile only asks for it.
class WatchAdEndRewardGui : public Engine::Component {
public:
    static void Describe(Engine::Type<WatchAdEndRewardGui>& type);
    void Construct(Engine::Ref<Tarnwick::Core::GUIModule> guiModule, Engine::Ref<CampaignManager> campaignManager);

    using WatchAd = std::function<void(const Engine::Ref<EndGameReward>&)>;

    void Initialize(Engine::Ref<EndGameReward> reward);
    /// The screen's own way to play the tile's ad, until the tile is hidden; without one the campaign's end screen
    /// plays it.
    void SetWatchAd(WatchAd watchAd) { m_WatchAd = std::move(watchAd); }
    void HideEverythingForAnimation();
    void AnimateReward(float dur, float delay, int soundLayer);
    /// The tile and its button at rest, still offering the ad.
    void FinishAnimations();
    void BeforeHide();

    const Engine::Ref<EndRewardGUI>& endRewardGui() const { return m_EndRewardGui; }
    const Engine::Ref<EndGameReward>& reward() const { return m_Reward; }

protected:
    void OnDestroy() override;

private:
    void OnWatchAdClicked();
    void StopButtonFade();

    Engine::Ref<EndRewardGUI> m_EndRewardGui;
    Engine::Ref<Engine::CanvasGroup> m_ButtonCanvasGroup;
    Engine::Ref<Engine::Button> m_WatchAdButton;
    Engine::Ref<Engine::Text> m_DoubleText;
    Engine::Ref<Engine::Image> m_WatchAdIcon;

    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<CampaignManager> m_CampaignManager;
    Engine::Ref<EndGameReward> m_Reward;
    WatchAd m_WatchAd;
    bool m_ConnectedEvents = false;
    Engine::Tween m_CanvasTween;
};

}  // namespace Kelvo
