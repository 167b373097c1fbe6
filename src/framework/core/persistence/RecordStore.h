#pragma once

namespace Engine {
class Preferences;
}

namespace Tarnwick::Core {

/// The preferences store that local records live in: the player's own, unless another is chosen (tests do).
class RecordStore {
public:
    static Engine::Preferences& Get();
    /// Uses another store from now on; none goes back to the player's own.
    static void Use(Engine::Preferences* store);
};

}  // namespace Tarnwick::Core
