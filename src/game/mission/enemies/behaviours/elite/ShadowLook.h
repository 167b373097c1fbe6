#pragma once
#include "engine/core/Ref.h"

namespace Engine {
class SceneTrailRenderer;
}

namespace Kelvo {

class ZombieSkin;

/// How the shadows show themselves: all but invisible, a faint rim against the street, or plainly visible with the
/// trail they leave when they warp.
struct ShadowLook {
    static void HalfInvisible(ZombieSkin& skin);
    static void Visible(ZombieSkin& skin, const Engine::Ref<Engine::SceneTrailRenderer>& trail);
    /// The ribbon behind a warp, started afresh each time.
    static void Trail(const Engine::Ref<Engine::SceneTrailRenderer>& trail, bool on);
    /// The first trail among the skin's children, switched off.
    static Engine::Ref<Engine::SceneTrailRenderer> FindTrail(const ZombieSkin& skin);
};

}  // namespace Kelvo
