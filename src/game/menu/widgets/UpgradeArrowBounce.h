#pragma once
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Image;
class Object;
}  // namespace Engine

namespace Kelvo {

/// The upgrade arrow of a hero or item tile: it bobs up and down while an upgrade is ready and rests at its
/// place otherwise.
class UpgradeArrowBounce {
public:
    /// Starts the bob into `tween` (owned by `owner`) unless it runs, or stops it and sets the arrow at rest.
    static void Animate(Engine::Object* owner, const Engine::Ref<Engine::Image>& arrow, Engine::Tween& tween,
                        bool animate);
};

}  // namespace Kelvo
