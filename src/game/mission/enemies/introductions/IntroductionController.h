/*
 * Declares the common part of two controllers that show an introduction with a camera flight and a
 * card. A subclass picks what to introduce and hands StartEffect the settings with callbacks for
 * the target's bounds and sound. From then on isPlaying reports the shared start flag, and a
 * subclass can undo its own changes to the target in OnEffectEnded. Both subclasses await this
 * InitAsync before subscribing to their own events, and drop those subscriptions before calling
 * this Dispose.
 */
#pragma once
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "framework/core/scenes/GameManager.h"
#include "game/mission/enemies/introductions/EnemyIntroductionData.h"
#include "game/mission/enemies/introductions/EnemyIntroductionEffect.h"

namespace Tarnwick::Core {
class GUIModule;
}

namespace Kelvo {

class EffectAndAnimationManager;
class GameCamera;
class EnemyInGameIntroductionManager;
class IntroductionScreen;
class MissionEndedEvent;
class PlayerController;
class ReloadingMiniGame;
class ScreenCache;

/// What the two introductions share: it queues the camera flight, shows the card as the flight begins, lets the
/// card end by a tap or by itself once allowed, and records the group when the flight has stopped.
class IntroductionController : public Tarnwick::Core::GameManager {
public:
    using IntroductionSettings = EnemyIntroductionData::IntroductionSettings;

    static void Describe(Engine::Type<IntroductionController>& type);
    void Construct(Engine::Optional<Engine::Ref<EffectAndAnimationManager>> effectManager,
                   Engine::Optional<Engine::Ref<EnemyInGameIntroductionManager>> introductionManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<PlayerController>> playerController,
                   Engine::Optional<Engine::Ref<ReloadingMiniGame>> reloadingMiniGame,
                   Engine::Optional<Engine::Ref<ScreenCache>> screenCache,
                   Engine::Optional<Engine::Ref<IntroductionScreen>> introductionScreen);

    Engine::Task<> InitAsync() override;
    void Dispose() override;

    /// An introduction has been started and has not ended yet.
    bool isPlaying() const { return m_EffectStartTriggered; }
    bool canBeFinished() const;
    /// Flies the camera back and ends the card, when allowed.
    void FinishIntroduction();
    // The bounds come as a callback because the target can move or vanish during the flight. Both
    // subclasses capture a weak reference in it and return empty bounds once the target is gone.
    void StartEffect(Engine::Ref<IntroductionSettings> settings, EnemyIntroductionEffect::BoundsProvider bounds,
                     EnemyIntroductionEffect::SoundProvider sound);
    const Engine::Ref<IntroductionSettings>& introductionSettings() const { return m_IntroductionSettings; }
    const Engine::Ref<EnemyIntroductionEffect>& introductionEffect() const { return m_IntroductionEffect; }
    void introductionEffect(Engine::Ref<EnemyIntroductionEffect> effect) { m_IntroductionEffect = std::move(effect); }

    Engine::Event<> IntroductionCompleted;

protected:
    void DoUpdate() override;
    // An override must call this version too; the enemy controller does so first and then releases
    // its entity.
    virtual void OnEffectEnded();
    void OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended);
    // Can be empty, so the enemy controller tests it, and its main camera, before casting.
    Engine::Ref<GameCamera> gameCamera() const;

    Engine::Ref<EnemyIntroductionEffect> m_IntroductionEffect;
    Engine::Ref<EffectAndAnimationManager> m_EffectManager;
    Engine::Ref<EnemyInGameIntroductionManager> m_IntroductionManager;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<PlayerController> m_PlayerController;
    Engine::Ref<ReloadingMiniGame> m_ReloadingMiniGame;
    Engine::Ref<ScreenCache> m_ScreenCache;
    Engine::Ref<IntroductionScreen> m_IntroductionScreen;
    // The enemy controller fills this at the spawn, well before StartEffect, because it reads the
    // delay and the visibility rule from it while waiting.
    Engine::Ref<IntroductionSettings> m_IntroductionSettings;
    // Also keeps the enemy controller's DoUpdate from starting the same entity again on the
    // following frames.
    bool m_EffectStartTriggered = false;
    float m_TimeToAutoContinue = -1;
    Engine::Vector2 m_ZoomSpeedBefore{0};

private:
    void OnEffectStateChanged(EnemyIntroductionEffect::AnimState from, EnemyIntroductionEffect::AnimState to);
    void OnEffectStopped();
    void ShowCard();
    void GiveBackZoom();
};

}  // namespace Kelvo
