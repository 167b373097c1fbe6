#include "engine/render/GraphicsQuality.h"

namespace Engine {

GraphicsQuality& GraphicsQuality::current() {
    static GraphicsQuality quality;
    return quality;
}

FramePostEffects& FramePostEffects::current() {
    static FramePostEffects effects;
    return effects;
}

}  // namespace Engine
