#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class SoundEntryBase;
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {

class PlayerController;

/// What the timed progress widgets share: the time left as minutes and seconds, a bar that empties with the time,
/// the helicopter marker riding on it in a rescue mission, and a beep at each of the last five whole seconds.
struct CountdownDisplay {
    static constexpr int kFirstBeepSecond = 5;
    static void Describe(Engine::Type<CountdownDisplay>& type);

    Engine::Ref<Engine::Text> remainingTime;
    Engine::Ref<Engine::Image> progress;
    Engine::Ref<Engine::RectTransform> heliMarker;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> countDownBeep;
    Engine::Ref<Tarnwick::Core::SoundsManager> sounds;
    float width = 0;
    int remainingSeconds = -1;
    int playSoundForSecond = kFirstBeepSecond;
    bool isHeli = false;

    /// Takes the bar's length and whether the mission is won by a helicopter rescue, and writes everything anew.
    void Initialize(const Engine::RectTransform* bar, const PlayerController* player, float timeLeft,
                    float elapsedShare);
    /// Rewrites the time only when its whole seconds change; moves the bar and the marker every frame.
    void Update(float timeLeft, float elapsedShare, bool forced = false);
    static bool IsHelicopterMission(const PlayerController* player);
};

}  // namespace Kelvo
