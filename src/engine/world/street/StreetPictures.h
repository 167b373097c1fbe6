#pragma once
#include <functional>

#include "engine/core/Ref.h"

namespace Engine {

class Scene;
class StreetDirector;

/// The street test scene's three pictures, set up the same way by the tests and by the driver's gallery: the
/// street by day, the same street by night, and a fight with the figures near, one falling, one bleeding and the
/// rifle firing, its misses sparking off a wreck.
/// `frames(n)` runs n frames of 1/30 s of game time without drawing.
class StreetPictures {
public:
    using RunFrames = std::function<void(int frames)>;

    /// Loads the scene in place of the others and makes it active; empty when it cannot be read.
    static Ref<Scene> Open();
    static void Day(const RunFrames& frames);
    static void Night(const RunFrames& frames);
    static void Fight(const RunFrames& frames);

private:
    static Ref<StreetDirector> Director();
};

}  // namespace Engine
