#pragma once
#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "engine/tween/RealTimeTweens.h"
#include "engine/tween/Tween.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIPooledGrid;
class GuiPool;
}  // namespace Tarnwick::Core

namespace Kelvo {

class BigCardReward;
class GameReward;
class HeroEvolveManager;
class HeroUnlockManager;
class RewardManagerGui;
class SettingsManager;

/// Presents the rewards handed to the reward manager as big cards that drop in one after another, grants them on
/// the device once, whichever of the reveal, the close or the hiding comes first, and stays until it is closed.
/// Dialogs of other features derive from it to lay out further cards after the rewards.
class RewardDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<RewardDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool,
                   Engine::Ref<RewardManagerGui> rewardManager,
                   Engine::Optional<Engine::Ref<SettingsManager>> settingsManager,
                   Engine::Optional<Engine::Ref<HeroUnlockManager>> heroUnlockManager,
                   Engine::Optional<Engine::Ref<HeroEvolveManager>> heroEvolveManager);

    static constexpr float kFrame = 1.f / 60.f;
    static constexpr int kStaggerFrames = 13;
    static constexpr int kCardsPerRow = 3;

    /// Hands the rewards to the manager and shows them on top. A dialog that is open already, beneath another one,
    /// is closed at once, granting what it showed, and anything else still pending is granted before the new set.
    void ShowOnTop(std::vector<Engine::Ref<GameReward>> rewards, std::string title);

    virtual void SetRewards();
    virtual void FreeRewards();
    virtual void FreeItem(const Engine::Ref<Engine::GameObject>& item);
    virtual void UpdateItems();
    virtual void HideRewards();
    /// Starts the drop of every card in view, `13` frames apart; gives the last stagger index and the end time.
    virtual void AnimateRewards(float delay, float dur, int& biggestIndex, float& topDuration);
    virtual void UpdateRewardsAfterTheyWereClaimed();

    bool animating() const { return m_Animating; }
    Engine::Ref<Engine::RectTransform> closeButtonRectTransform;
    /// The cards in view, by the index of their reward.
    std::vector<std::pair<int, Engine::Ref<BigCardReward>>> LiveCards() const;

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Whether the dialog's cards and controls take touches: not while the cards are revealed.
    virtual void SetInteractable(bool interactable);
    void StopReveal();
    void Claim();

    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_PooledGrid;

private:
    Engine::Ref<Engine::GameObject> GetCard(int index);
    void HideForReveal();
    Engine::Task<> RevealWhenShown();
    void Reveal();
    void OnClose();
    void OnHeroUnlocked();
    void OnHeroEvolved();
    Engine::Tween Keep(Engine::Tween tween);

    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::GameObject> m_Particles;
    Engine::Ref<Engine::CanvasGroup> m_RewardsCanvasGroup;
    Engine::Ref<Engine::Image> m_MiddleBackground;
    Engine::Ref<Engine::Button> m_CloseButton;

    Engine::Ref<Tarnwick::Core::GuiPool> m_GuiPool;
    Engine::Ref<RewardManagerGui> m_RewardManager;
    Engine::Ref<HeroUnlockManager> m_HeroUnlockManager;
    Engine::Ref<HeroEvolveManager> m_HeroEvolveManager;

    /// Whether the manager's list is the one shown; the list itself stays the manager's, since its claim follows.
    bool m_ShowsRewards = false;
    bool m_ReadyToAnimate = false;
    bool m_Animating = false;
    Engine::RealTimeTweens m_Tweens;
};

}  // namespace Kelvo
