#pragma once
#include "engine/core/Math.h"

namespace Engine {

class FrameSignature;
class RenderWorld;
struct RenderSettings;

/// Signs all that a renderer reads to draw a world: its cameras, instances, lines, lights and lighting, the
/// settings and the output's size, and the time while some drawn material flashes, pulses or blinks with it.
/// What a mesh holds is signed by the hash of its last upload, what a texture holds by the count of uploads
/// (`GpuContent`).
class WorldSignature {
public:
    static void Sign(FrameSignature& signature, const RenderWorld& world, const RenderSettings& settings,
                     Vector2Int outputSize, float time);
};

}  // namespace Engine
