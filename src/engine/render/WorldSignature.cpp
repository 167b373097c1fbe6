/*
 * Feeds the state that a frame is drawn from into a `FrameSignature`: output size, settings,
 * lighting, cameras, mesh instances, lines, lights and LOD groups. `WorldSignature::Sign` walks
 * the world and leaves each kind of object to a helper. The helpers for instances, lines and
 * materials share the `timed` flag, which they only ever raise. The clock is added at the very end
 * and only if the flag is up, so a still world signs the same at any time.
 */
#include "engine/render/WorldSignature.h"

#include "engine/render/FrameSignature.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"

#include <span>

namespace Engine {

namespace {

// Each list is signed with its size ahead of its entries, so the place where one list ends and the
// next begins is part of the signature. Textures count by address: another texture under the same
// name changes the signature, while new pixels in the same object do not show here.
void SignProperties(FrameSignature& signature, const MaterialProperties& properties) {
    signature.Add(properties.Values().size());
    for (const auto& [name, value] : properties.Values()) signature.Add(std::string_view(name), value);
    signature.Add(properties.Textures().size());
    for (const auto& [name, texture] : properties.Textures()) signature.Add(std::string_view(name), texture.get());
}

/// Whether a draw with these values changes with the time alone (see the renderer's emission and blink).
bool MovesWithTime(const MaterialProperties& properties) {
    // One value above zero is enough: a `_BlinkAmount` of 0.2 with the other two at 0 gives true.
    return properties.GetFloat("_FlashingFrequency") > 0 || properties.GetFloat("_GlowPulsingTimeOffset") > 0 ||
           properties.GetFloat("_BlinkAmount") > 0;
}

// A null material still signs its pointer, so a slot that loses its material changes the
// signature. Nothing is read from it after that.
void SignMaterial(FrameSignature& signature, const Material* material, bool& timed) {
    signature.Add(material);
    if (!material) return;
    signature.Add(std::string_view(material->shader()));
    signature.Add(material->keywords().size());
    for (const std::string& keyword : material->keywords()) signature.Add(std::string_view(keyword));
    signature.Add(material->renderQueue, material->blend, material->cull, material->castShadows);
    SignProperties(signature, material->properties);
    timed = timed || MovesWithTime(material->properties);
}

void SignCamera(FrameSignature& signature, const Camera& camera) {
    signature.Add(&camera, camera.enabled);
    // A camera that is off adds just its address and the flag. Moving it leaves the signature
    // alone, and switching it on brings in the rest.
    if (!camera.enabled) return;
    signature.Add(camera.position, camera.rotation, camera.fieldOfView, camera.orthographic, camera.orthographicSize,
                  camera.nearClip, camera.farClip, camera.clear, camera.clearColor, camera.viewport, camera.depth,
                  camera.layerMask, camera.target.get(), camera.depthTexture, camera.heldLight);
}

// An instance that is off stops after its flag, so its materials cannot raise `timed` and a hidden
// blinking object does not bring the clock in.
void SignInstance(FrameSignature& signature, const MeshInstance& instance, bool& timed) {
    signature.Add(&instance, instance.enabled);
    if (!instance.enabled) return;
    signature.Add(instance.mesh.get());
    // The address alone would miss a mesh whose contents were rebuilt in place, so the hash of its
    // contents is signed too.
    if (instance.mesh) signature.Add(instance.mesh->contentHash());
    signature.Add(instance.matrix, instance.layer, instance.castShadows, instance.isStatic, instance.useProbes,
                  instance.lightmapIndex, instance.lightmapScaleOffset, instance.materials.size());
    for (const Ref<Material>& material : instance.materials) SignMaterial(signature, material.get(), timed);
    SignProperties(signature, instance.overrides);
    // Overrides can make an instance blink even if its shared material holds still, so they are
    // tested separately.
    timed = timed || MovesWithTime(instance.overrides);
    signature.Add(instance.slotOverrides.size());
    for (const MaterialProperties& slot : instance.slotOverrides) SignProperties(signature, slot);
    signature.AddRun(std::span<const Matrix4>(instance.bones));
}

// Points, widths and gradient are signed by value, so editing a line in place is noticed. The
// material comes last and may raise `timed`.
void SignLine(FrameSignature& signature, const LineStrip& line, bool& timed) {
    signature.Add(&line, line.enabled);
    if (!line.enabled) return;
    signature.Add(line.layer);
    signature.AddRun(std::span<const Vector3>(line.points));
    signature.AddRun(std::span<const Vector2>(line.widthCurve));
    signature.Add(line.gradient.size());
    for (const auto& [place, color] : line.gradient) signature.Add(place, color);
    SignMaterial(signature, line.material.get(), timed);
}

void SignLighting(FrameSignature& signature, const LightingSet& light) {
    signature.Add(light.sunDirection, light.sunColor, light.sunIntensity, light.sunDiscSize, light.skyTop,
                  light.skyHorizon, light.skyBottom, light.ambientMode, light.ambientSky, light.ambientEquator,
                  light.ambientGround);
    // Probes, reflection and lightmaps count by address, like textures: swapping one is noticed,
    // refilling the same object is not.
    signature.Add(light.fog, light.fogMode, light.fogColor, light.fogDensity, light.fogStart, light.fogEnd,
                  light.rimColor, light.rimStrength, light.glowIntensity, light.probes.get(), light.reflection.get(),
                  light.lightmaps.size());
    for (const Ref<LightMap>& map : light.lightmaps) signature.Add(map.get());
}

void SignSettings(FrameSignature& signature, const RenderSettings& settings) {
    signature.Add(settings.resolutionScale, settings.shadows, settings.shadowMapSize, settings.antiAliasing,
                  settings.textureMipLimit, settings.lowDetailShaders.size());
    // The names are signed in list order after their count, which was added above.
    for (const std::string& shader : settings.lowDetailShaders) signature.Add(std::string_view(shader));
    signature.Add(settings.glow, settings.glowLook, settings.lensWarp);
}

}  // namespace

void WorldSignature::Sign(FrameSignature& signature, const RenderWorld& world, const RenderSettings& settings,
                          Vector2Int outputSize, float time) {
    signature.Add(outputSize);
    SignSettings(signature, settings);
    SignLighting(signature, world.lighting);
    signature.Add(world.shadowDistance);
    // The count includes null entries, which the loop then skips; the same holds for the other
    // lists below.
    signature.Add(world.cameras().size());
    for (const Ref<Camera>& camera : world.cameras())
        if (camera) SignCamera(signature, *camera);
    bool timed = false;
    signature.Add(world.instances().size());
    for (const Ref<MeshInstance>& instance : world.instances())
        if (instance) SignInstance(signature, *instance, timed);
    signature.Add(world.lines().size());
    for (const Ref<LineStrip>& line : world.lines())
        if (line) SignLine(signature, *line, timed);
    signature.Add(world.lights().size());
    for (const Ref<PointLight>& light : world.lights()) {
        if (!light) continue;
        // A light that is off is still signed in full, unlike cameras, instances and lines, so
        // moving it changes the signature.
        signature.Add(light.get(), light->position, light->color, light->intensity, light->range, light->enabled);
    }
    signature.Add(world.lodGroups().size());
    for (const Ref<LodGroup>& group : world.lodGroups()) {
        if (!group) continue;
        signature.Add(group.get(), group->center, group->size);
    }
    // This must follow the loops over instances and lines, since `timed` is not settled until both
    // are done. Once the time is in, two frames at different times no longer sign the same values.
    if (timed) signature.Add(time);
}

}  // namespace Engine
