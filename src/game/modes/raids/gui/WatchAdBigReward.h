#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIModule;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class BigCardReward;
class GameReward;
class RaidManager;

/// A raid reward that a watched ad brings: the reward's big card above a button that plays the ad. The hero card a
/// won raid offers shows faded until it is earned; the won bucks show as they are, with a button that doubles them.
class WatchAdBigReward : public Engine::Component {
public:
    static void Describe(Engine::Type<WatchAdBigReward>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<RaidManager>> raidManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    /// `watchLocId` and `instantLocId` are translation ids, or rich text shown as it stands.
    void Initialize(Engine::Ref<GameReward> reward, float alpha, const std::string& watchLocId,
                    const std::string& instantLocId);
    /// Drops the card after `delay` seconds and fades the button in as it lands; gives the drop's length.
    float AnimateReward(float dur, float delay);
    void HideEverythingForAnimation();
    void BeforeHide();
    void StopTween();
    void OnGetRewardButtonClicked();

    const Engine::Ref<GameReward>& reward() const { return m_Reward; }

protected:
    void OnDestroy() override;

private:
    std::string Label(const std::string& text) const;
    bool ResultDialogShown() const;

    Engine::Ref<BigCardReward> m_BigCardReward;
    Engine::Ref<Engine::Button> m_GetRewardButton;
    Engine::Ref<Engine::Text> m_GetRewardButtonText;
    Engine::Ref<Engine::GameObject> m_WatchAdIcon;
    Engine::Ref<Engine::GameObject> m_InstantAdIcon;
    Engine::Ref<Engine::CanvasGroup> m_ButtonCanvasGroup;

    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<RaidManager> m_RaidManager;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<GameReward> m_Reward;
    bool m_ConnectedEvents = false;
    Engine::Tween m_CanvasTween;
};

}  // namespace Kelvo
