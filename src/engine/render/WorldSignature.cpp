#include "engine/render/WorldSignature.h"

#include "engine/render/FrameSignature.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"

namespace Engine {

namespace {

void SignProperties(FrameSignature& signature, const MaterialProperties& properties) {
    signature.Add(properties.Values().size());
    for (const auto& [name, value] : properties.Values()) {
        signature.Add(std::string_view(name));
        signature.Add(value);
    }
    signature.Add(properties.Textures().size());
    for (const auto& [name, texture] : properties.Textures()) {
        signature.Add(std::string_view(name));
        signature.Add(texture.get());
    }
}

/// Whether a draw with these values changes with the time alone (see the renderer's emission and blink).
bool MovesWithTime(const MaterialProperties& properties) {
    return properties.GetFloat("_FlashingFrequency") > 0 || properties.GetFloat("_GlowPulsingTimeOffset") > 0 ||
           properties.GetFloat("_BlinkAmount") > 0;
}

void SignMaterial(FrameSignature& signature, const Material* material, bool& timed) {
    signature.Add(material);
    if (!material) return;
    signature.Add(std::string_view(material->shader()));
    signature.Add(material->keywords().size());
    for (const std::string& keyword : material->keywords()) signature.Add(std::string_view(keyword));
    signature.Add(material->renderQueue);
    signature.Add(material->blend);
    signature.Add(material->cull);
    signature.Add(material->castShadows);
    SignProperties(signature, material->properties);
    timed = timed || MovesWithTime(material->properties);
}

void SignCamera(FrameSignature& signature, const Camera& camera) {
    signature.Add(&camera);
    signature.Add(camera.enabled);
    if (!camera.enabled) return;
    signature.Add(camera.position);
    signature.Add(camera.rotation);
    signature.Add(camera.fieldOfView);
    signature.Add(camera.orthographic);
    signature.Add(camera.orthographicSize);
    signature.Add(camera.nearClip);
    signature.Add(camera.farClip);
    signature.Add(camera.clear);
    signature.Add(camera.clearColor);
    signature.Add(camera.viewport);
    signature.Add(camera.depth);
    signature.Add(camera.layerMask);
    signature.Add(camera.target.get());
    signature.Add(camera.depthTexture);
    signature.Add(camera.heldLight);
}

void SignInstance(FrameSignature& signature, const MeshInstance& instance, bool& timed) {
    signature.Add(&instance);
    signature.Add(instance.enabled);
    if (!instance.enabled) return;
    signature.Add(instance.mesh.get());
    if (instance.mesh) signature.Add(instance.mesh->contentHash());
    signature.Add(instance.matrix);
    signature.Add(instance.layer);
    signature.Add(instance.castShadows);
    signature.Add(instance.isStatic);
    signature.Add(instance.useProbes);
    signature.Add(instance.lightmapIndex);
    signature.Add(instance.lightmapScaleOffset);
    signature.Add(instance.materials.size());
    for (const Ref<Material>& material : instance.materials) SignMaterial(signature, material.get(), timed);
    SignProperties(signature, instance.overrides);
    timed = timed || MovesWithTime(instance.overrides);
    signature.Add(instance.slotOverrides.size());
    for (const MaterialProperties& slot : instance.slotOverrides) SignProperties(signature, slot);
    signature.Add(instance.bones.size());
    if (!instance.bones.empty()) signature.Mix(instance.bones.data(), instance.bones.size() * sizeof(Matrix4));
}

void SignLine(FrameSignature& signature, const LineStrip& line, bool& timed) {
    signature.Add(&line);
    signature.Add(line.enabled);
    if (!line.enabled) return;
    signature.Add(line.layer);
    signature.Add(line.points.size());
    if (!line.points.empty()) signature.Mix(line.points.data(), line.points.size() * sizeof(Vector3));
    signature.Add(line.widthCurve.size());
    if (!line.widthCurve.empty()) signature.Mix(line.widthCurve.data(), line.widthCurve.size() * sizeof(Vector2));
    signature.Add(line.gradient.size());
    for (const auto& [place, color] : line.gradient) {
        signature.Add(place);
        signature.Add(color);
    }
    SignMaterial(signature, line.material.get(), timed);
}

void SignLighting(FrameSignature& signature, const LightingSet& light) {
    signature.Add(light.sunDirection);
    signature.Add(light.sunColor);
    signature.Add(light.sunIntensity);
    signature.Add(light.sunDiscSize);
    signature.Add(light.skyTop);
    signature.Add(light.skyHorizon);
    signature.Add(light.skyBottom);
    signature.Add(light.ambientMode);
    signature.Add(light.ambientSky);
    signature.Add(light.ambientEquator);
    signature.Add(light.ambientGround);
    signature.Add(light.fog);
    signature.Add(light.fogMode);
    signature.Add(light.fogColor);
    signature.Add(light.fogDensity);
    signature.Add(light.fogStart);
    signature.Add(light.fogEnd);
    signature.Add(light.rimColor);
    signature.Add(light.rimStrength);
    signature.Add(light.glowIntensity);
    signature.Add(light.probes.get());
    signature.Add(light.reflection.get());
    signature.Add(light.lightmaps.size());
    for (const Ref<LightMap>& map : light.lightmaps) signature.Add(map.get());
}

void SignSettings(FrameSignature& signature, const RenderSettings& settings) {
    signature.Add(settings.resolutionScale);
    signature.Add(settings.shadows);
    signature.Add(settings.shadowMapSize);
    signature.Add(settings.antiAliasing);
    signature.Add(settings.textureMipLimit);
    signature.Add(settings.lowDetailShaders.size());
    for (const std::string& shader : settings.lowDetailShaders) signature.Add(std::string_view(shader));
    signature.Add(settings.glow);
    signature.Add(settings.glowLook);
    signature.Add(settings.lensWarp);
}

}  // namespace

void WorldSignature::Sign(FrameSignature& signature, const RenderWorld& world, const RenderSettings& settings,
                          Vector2Int outputSize, float time) {
    signature.Add(outputSize);
    SignSettings(signature, settings);
    SignLighting(signature, world.lighting);
    signature.Add(world.shadowDistance);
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
        signature.Add(light.get());
        signature.Add(light->position);
        signature.Add(light->color);
        signature.Add(light->intensity);
        signature.Add(light->range);
        signature.Add(light->enabled);
    }
    signature.Add(world.lodGroups().size());
    for (const Ref<LodGroup>& group : world.lodGroups()) {
        if (!group) continue;
        signature.Add(group.get());
        signature.Add(group->center);
        signature.Add(group->size);
    }
    if (timed) signature.Add(time);
}

}  // namespace Engine
