#pragma once
#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace Engine {
class Object;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

/// The loading hints: "ID_LoadingHint1" to "ID_LoadingHint36".
class HintGui {
public:
    static constexpr int kHintCount = 36;
    static std::string GetRandomHint();
};

/// The hint box that the loading overlays share: "Did you know" over a hint that fades to the next one every few
/// seconds of real time. The fades run on the game's clock, the schedule on real time.
class HintRotation {
public:
    /// A fresh hint, the next one due `changeTime` seconds from now.
    void Begin(Engine::Text* title, Engine::Text& text, const Tarnwick::Core::LocalizationModule& localization,
               float changeTime);
    /// Once a frame while the overlay is active; a busy overlay (showing or hiding) changes nothing.
    void Tick(Engine::Object& owner, Engine::Text& text, const Tarnwick::Core::LocalizationModule& localization,
              float changeTime, bool busy);
    /// Fades the hint out and a new one in, ending a fade still running first.
    void Change(Engine::Object& owner, Engine::Text& text, const Tarnwick::Core::LocalizationModule& localization);

private:
    Engine::Tween m_Tween;
    double m_NextHint = 0;
};

}  // namespace Kelvo
