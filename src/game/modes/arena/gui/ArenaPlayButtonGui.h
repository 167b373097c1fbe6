#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class ArenaManager;

/// The arena's play button: what the next run is above it (the boss, the wave it starts from, or what a first run
/// pays), what it costs on it (the ticket price or the free attempts left), and the countdown to the next free
/// attempt below it while they are not full. Its owner decides what a tap does.
class ArenaPlayButtonGui : public Engine::Component {
public:
    static void Describe(Engine::Type<ArenaPlayButtonGui>& type);
    void Construct(Engine::Optional<Engine::Ref<ArenaManager>> arenaManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    const Engine::Ref<Engine::Button>& button() const { return m_PlayButton; }
    void Initialize(bool isBoss, int32_t startWave);
    /// Whether a tap may start a run now.
    void SetLaunchable(bool launchable);
    /// The line above a play button, for both arenas: the boss, the wave the run starts from, or the hint for a run
    /// from the first wave.
    static void SetTop(Engine::Image& icon, Engine::Text& hint, const Tarnwick::Core::LocalizationModule& localization,
                       bool isBoss, int32_t startWave);

private:
    void Update() override;
    void UpdateButtonLabels(bool isFree);
    void SetFreeTickets(int32_t amount);
    void UpdateBottom(int64_t remainingSeconds, bool show, bool forced);
    void UpdateFreeTickets();
    bool IsArena() const;

    Engine::Ref<Engine::Button> m_PlayButton;
    Engine::Ref<Engine::Image> m_HintIcon;
    Engine::Ref<Engine::Text> m_Hint;
    Engine::Ref<Engine::Image> m_TicketIcon;
    Engine::Ref<Engine::Text> m_TicketCost;
    Engine::Ref<Engine::Text> m_FreeAttempts;
    Engine::Ref<Engine::GameObject> m_BottomPart;
    Engine::Ref<Engine::Text> m_NextFreeTime;

    Engine::Ref<ArenaManager> m_ArenaManager;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    int32_t m_FreeTickets = -1;
    int64_t m_ShownTicketTime = -1;
};

}  // namespace Kelvo
