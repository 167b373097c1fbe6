/*
 * Declares a dialog that keeps its own copy of the purchase's rewards and runs its reveal on
 * real-time tweens. Three flags carry its state: m_Shown from Initialize to OnDisable,
 * m_ReadyToAnimate from Initialize until the reveal starts, and m_Animating while it runs. Callers
 * can read the last through animating().
 */
#pragma once
#include <vector>

#include "engine/tasks/Task.h"
#include "engine/tween/RealTimeTweens.h"
#include "game/menu/shop/GuiDialogLaterClose.h"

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

class BigCardReward;
class GameReward;
class HeroEvolveManager;
class HeroUnlockManager;
class PurchaseGuiManager;

/// The thank-you dialog of an accepted purchase: what was bought as big cards revealed 13 frames apart, granted
/// on the device at the last card's reveal, at the close or at the hide, whichever comes first.
class PurchaseSuccessfulDialog : public GuiDialogLaterClose {
public:
    static void Describe(Engine::Type<PurchaseSuccessfulDialog>& type);
    void Construct(Engine::Ref<PurchaseGuiManager> purchaseGuiManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool,
                   Engine::Optional<Engine::Ref<HeroUnlockManager>> heroUnlockManager,
                   Engine::Optional<Engine::Ref<HeroEvolveManager>> heroEvolveManager);

    static constexpr float kFrame = 1.f / 60.f;
    // At 1/60 second a frame, 13 frames are about 0.217 seconds; with four cards the last one
    // starts 39 frames, or 0.65 seconds, after the first.
    static constexpr int kStaggerFrames = 13;
    static constexpr int kCardsPerRow = 3;

    bool animating() const { return m_Animating; }

protected:
    void Show() override;
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void HideForAnimation();
    Engine::Task<> AnimateWhenShown();
    void Animate();
    void StopAnimation();
    void UpdateItems();
    void OnCloseClicked();
    void OnHeroUnlocked();
    void OnHeroEvolved();
    void PublishHidden();
    std::vector<std::pair<int, Engine::Ref<BigCardReward>>> LiveCards() const;

    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Text> m_Description;
    Engine::Ref<Engine::GameObject> m_Particles;
    Engine::Ref<Engine::CanvasGroup> m_RewardsGroup;
    Engine::Ref<Engine::Image> m_MiddleBackground;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_PooledGrid;
    Engine::Ref<Engine::CanvasGroup> m_BottomGroup;
    Engine::Ref<Engine::Button> m_CloseButton;

    // Source of the rewards and texts, and the one that grants them; OnDisable tests it for null.
    Engine::Ref<PurchaseGuiManager> m_Manager;
    Engine::Ref<Tarnwick::Core::GuiPool> m_GuiPool;
    Engine::Ref<HeroUnlockManager> m_HeroUnlockManager;
    Engine::Ref<HeroEvolveManager> m_HeroEvolveManager;

    // Filled in Initialize and emptied at the end of OnDisable; hero events refill the grid from
    // it.
    std::vector<Engine::Ref<GameReward>> m_Rewards;
    bool m_ReadyToAnimate = false;
    bool m_Animating = false;
    bool m_Shown = false;
    // Holds the background fade and the two reveal timers, so that StopAnimation can drop them
    // together.
    Engine::RealTimeTweens m_Tweens;
};

}  // namespace Kelvo
