#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/RealTimeTweens.h"
#include "framework/core/sound/SoundsManager.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class ArenaManager;

/// The end screen's countdown to the next arena run: it tells what the run will cost, a free attempt or tickets,
/// counts the configured seconds down on a ring that empties each second with a tick, and then starts the run,
/// unless the player cancels.
class ArenaAutoLaunchOverlayGui : public Engine::Component {
public:
    using PlayArena = std::function<void()>;
    /// One frame of the countdown: the seconds left, the whole second shown and the ring's fill.
    struct Tick {
        double remaining = 0;
        int32_t shown = 0;
        float fill = 0;
    };

    static void Describe(Engine::Type<ArenaAutoLaunchOverlayGui>& type);
    void Construct(Engine::Optional<Engine::Ref<ArenaManager>> arenaManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager);

    void FirstInitialize(PlayArena playArena);
    /// Shows or hides the overlay, faded with `animate`, and resets the countdown without starting it.
    void Initialize(bool isAutoLaunchEnabled, bool canAutoLaunchBeShown, bool animate = false);
    void StartCountDown();
    bool isCounting() const { return m_Enabled && m_StartTime >= 0; }

    static Tick Step(double startTime, float launchSeconds, double now);

private:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCancelClicked();
    /// What the run will cost: a free attempt, or the ticket price.
    void InitializeCost();
    void SetSeconds(int32_t seconds, bool forced);
    void Show(bool shown, bool animate);
    void SetTouchable(bool touchable);

    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::GameObject> m_TicketPart;
    Engine::Ref<Engine::Text> m_TicketText;
    Engine::Ref<Engine::GameObject> m_FreeAttemptPart;
    Engine::Ref<Engine::Text> m_FreeAttemptText;
    Engine::Ref<Engine::Image> m_Progress;
    Engine::Ref<Engine::Text> m_ProgressSeconds;
    Engine::Ref<Engine::Button> m_CancelButton;
    Tarnwick::Core::SoundsManager::Sound m_CountdownSound;

    Engine::Ref<ArenaManager> m_ArenaManager;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    PlayArena m_PlayArena;
    bool m_Enabled = false;
    double m_StartTime = -1;
    float m_LaunchSeconds = 5;
    int32_t m_ShownSeconds = -1;
    bool m_Connected = false;
    /// The overlay's fades, which a new start or a hide stops.
    Engine::RealTimeTweens m_TweenList;
};

}  // namespace Kelvo
