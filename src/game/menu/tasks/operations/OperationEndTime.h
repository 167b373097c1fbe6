#pragma once
#include <cstdint>

#include "engine/core/Ref.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Tarnwick::Core {
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class OperationPack;

/// The end time of a pack as its record and its dialog write it: "ends in" with the time in gold, "expired" once
/// it passed, rewritten only when the shown unit of the time changes.
class OperationEndTime {
public:
    /// Writes the time of the pack, or empties the text of an untimed one.
    void Show(const OperationPack& pack, Engine::Text* text, const Tarnwick::Core::LocalizationModule* localization);
    /// Writes the time for `seconds` left; `forced` writes it whatever was shown.
    void Write(int64_t seconds, bool forced, Engine::Text* text,
               const Tarnwick::Core::LocalizationModule* localization);
    /// Once a frame: a timed pack that has not expired counts down.
    void Tick(const OperationPack& pack, Engine::Text* text, const Tarnwick::Core::LocalizationModule* localization);
    bool hasExpired() const { return m_HasExpired; }

private:
    bool m_HasTime = false;
    bool m_HasExpired = false;
    int64_t m_ShownSeconds = -1;
};

}  // namespace Kelvo
