/*
 * Draws one frame of a RenderWorld into an offscreen target and copies that to the window. Render
 * picks detail levels, then fills arrays of bounds, drawability and bone rows that run parallel to
 * the world's instance list; shadows and cameras read them by index, so that step comes before
 * both. Each camera pass gathers and sorts its items, then draws opaque surfaces, sky, transparent
 * surfaces and lines in that order. The bound program and material, the winding and a pass stamp
 * are remembered to spare GL calls, so code that changes GL state directly must reset what it made
 * stale. Multisampled colour and depth are resolved before glow and the final copy read them.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/platform/GraphicsDriverAllocations.h"
#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/GlContext.h"
#include "engine/render/GpuContent.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshInstance.h"
#include "engine/render/RenderWorld.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace Engine {

namespace {

// One row of the table below: the uniform's name and the value BindMaterial sends when the
// material has none of its own.
struct PropertyDefault {
    const char* name;
    Vector4 value;
};

/// Every property the surface shaders read as a uniform, with the value a material that does not set it gets.
/// Emission and blinking are worked out per draw instead (see `DrawEffects`).
const PropertyDefault kPropertyDefaults[] = {
    {"_Color", Vector4(1)},
    {"_TintColor", Vector4(1)},
    {"_AlphaMultiply", Vector4(1)},
    {"_RimColor", Vector4(1)},
    {"_RimPower", Vector4(3, 0, 0, 0)},
    {"_AllPower", Vector4(1)},
    {"_GlowColor", Vector4(1)},
    {"_OutlineColor", Vector4(0, 0, 0, 1)},
    {"_Outline", Vector4(0.02f, 0, 0, 0)},
    {"_DissolveAmount", Vector4(0)},
    {"_DissolveEdgeColor", Vector4(1, 0.5f, 0.1f, 1)},
    {"_MainTexTilingOffset", Vector4(1, 1, 0, 0)},
    {"_Reflectivity", Vector4(0)},
};

/// Texture units: 0 the material's texture, 1 the shadow map, 2 the bones, 3 the light map, 4 the reflection,
/// 5 the opaque scene's depth for a camera that asked for it.
constexpr int kBoneUnit = 2;
constexpr int kLightMapUnit = 3;
constexpr int kReflectionUnit = 4;
constexpr int kSceneDepthUnit = 5;
// Stands in place of a submesh number and makes DrawSubMesh take the whole index list. It is
// negative so that it cannot match a real submesh.
constexpr int kWholeMesh = -1;

// Drops alpha and scales the three channels; the scale carries an intensity, so results may exceed
// 1.
Vector3 Rgb(const Color& c, float scale = 1) { return Vector3(c.r, c.g, c.b) * scale; }

// True only if all 16 elements are neither infinite nor NaN; one bad element is enough to reject
// the matrix.
bool IsFinite(const Matrix4& m) {
    const float* p = glm::value_ptr(m);
    for (int i = 0; i < 16; ++i)
        if (!std::isfinite(p[i])) return false;
    return true;
}

// Per axis, at most one of the two differences is positive, and both are negative or zero inside
// the box. For a box from 0 to 2 on each axis and a point at (5, 1, 1), x gives max(-5, 3) = 3 and
// the others clamp to 0, so the distance is 3. A point inside gives 0.
float DistanceToBox(const Vector3& point, const Bounds& box) {
    return glm::length(glm::max(glm::max(box.min() - point, point - box.max()), Vector3(0)));
}

// Off has no face of its own and would come out as GL_BACK, so ApplyState deals with Off before
// calling this.
GLenum CullFace(CullMode mode) { return mode == CullMode::Front ? GL_FRONT : GL_BACK; }

/// A property as the draw sees it: the instance's override, else the material's, else the default.
Vector4 Property(const Material& material, const MaterialProperties& overrides, std::string_view name,
                 Vector4 fallback) {
    // The inner lookup runs first and its result becomes the fallback of the outer one, which is
    // what gives the override the last word.
    return overrides.GetVector(name, material.properties.GetVector(name, fallback));
}

/// What is the same over a whole draw: the emission with its flashing and pulsing, and the blink to white.
struct DrawEffects {
    Vector3 emission;
    float blink;

    // All waves run on the frame time handed to Render, so everything drawn in one frame, through
    // whichever camera, is at the same point of its flash.
    DrawEffects(const Material& material, const MaterialProperties& overrides, float time) {
        auto get = [&](std::string_view name, Vector4 fallback) {
            return Property(material, overrides, name, fallback);
        };
        // Cycles per second, as the sine below multiplies by two pi. With a frequency of 2 and
        // _Fading at 0.2, the pulse swings between 0.2 and 1 twice a second; zero or less leaves
        // it at a steady 1.
        float frequency = get("_FlashingFrequency", Vector4(0)).x;
        float pulse = 1;
        if (frequency > 0)
            pulse = glm::mix(get("_Fading", Vector4(1)).x, 1.0f, 0.5f + 0.5f * std::sin(time * 6.2831853f * frequency));
        Vector3 glow = Vector3(get("_MKGlowColor", Vector4(1))) * get("_Emmision", Vector4(0)).x;
        // The offset is a switch as well as a phase: zero or less means no slow pulsing. Otherwise
        // the glow moves between 0.5 and 1 of its strength over about two seconds, and different
        // offsets keep neighbours out of step.
        float offset = get("_GlowPulsingTimeOffset", Vector4(0)).x;
        if (offset > 0) glow *= 0.75f + 0.25f * std::sin((time + offset) * 3.14159f);
        // The flash dims both the plain emission and the glow, whereas the slow pulse above
        // touched the glow alone.
        emission = (Vector3(get("_EmissionColor", Vector4(0))) + glow) * pulse;
        // The wave stays within 0 to 1, so the blink runs from nothing up to the clamped amount, a
        // little over three times a second.
        blink = std::clamp(get("_BlinkAmount", Vector4(0)).x, 0.0f, 1.0f) * (0.5f + 0.5f * std::sin(time * 20.0f));
    }
};

}  // namespace

// Needs a current GL context, which is remembered so that the objects made here can be released
// against it later.
Renderer::Renderer() {
    m_Context = GlContext::Current();
    glGenVertexArrays(1, &m_EmptyVao);
    glGenTextures(1, &m_WhiteTexture);
    glBindTexture(GL_TEXTURE_2D, m_WhiteTexture);
    // White leaves a colour unchanged when multiplied by it, which lets BindMaterial bind this for
    // materials that have no picture.
    const uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

// The objects go back through the context they were made in rather than whichever happens to be
// current now.
Renderer::~Renderer() {
    GlContext::Release(m_Context, GlContext::Kind::VertexArray, m_EmptyVao);
    GlContext::Release(m_Context, GlContext::Kind::Texture, m_WhiteTexture);
    ReleaseMultisample();
}

// Draws the world as it stands at the given time. The output size is in pixels of the destination
// framebuffer; the scene itself is drawn at that size times the resolution scale. If the main
// target cannot be sized, nothing is drawn and the destination is left untouched.
void Renderer::Render(const RenderWorld& world, Vector2Int outputSize, float time, unsigned framebuffer) {
    // The software rasteriser builds code for each new combination of state at draw time and keeps it.
    GraphicsDriverAllocations driver;
    GpuContent::Drawing drawing;
    auto start = std::chrono::steady_clock::now();
    // Errors left over from other GL code are dropped here, so the check at the end speaks of this
    // frame.
    Gl::ClearErrors();
    m_Stats = {};
    m_Time = time;
    // A minimised window may report a size of zero; at least one pixel keeps the target sizes and
    // aspect ratios valid.
    outputSize = glm::max(outputSize, Vector2Int(1));
    float scale = std::clamp(settings.resolutionScale, 0.1f, 2.0f);
    // Adding one half before truncation rounds to the nearest pixel: 1001 by 601 at a scale of 0.5
    // gives 501 by 301. The outer max keeps tiny windows from rounding to zero.
    Vector2Int mainSize = glm::max(Vector2Int(Vector2(outputSize) * scale + 0.5f), Vector2Int(1));
    if (!m_MainTarget->Resize(mainSize)) return;
    PrepareMultisample(mainSize);

    // Raw pointers are enough within the frame, as the world's own list holds the references.
    // Cameras must therefore not be removed while Render runs.
    m_Cameras.clear();
    for (const Ref<Camera>& camera : world.cameras())
        if (camera && camera->enabled) m_Cameras.push_back(camera.get());
    // Equal depths keep the order they were added in.
    for (size_t i = 1; i < m_Cameras.size(); ++i)
        for (size_t k = i; k > 0 && m_Cameras[k]->depth < m_Cameras[k - 1]->depth; --k)
            std::swap(m_Cameras[k], m_Cameras[k - 1]);

    m_ShadowsOn = false;
    // The main camera is the perspective one with the lowest depth, since the list is already
    // sorted. It decides detail levels and where shadows fall; with none, there are no shadows
    // this frame.
    auto main = std::find_if(m_Cameras.begin(), m_Cameras.end(), [](const Camera* c) { return !c->orthographic; });
    // Must come before PrepareInstances, because IsDrawable reads the lodHidden flags set here.
    ChooseLevels(world, main != m_Cameras.end() ? *main : nullptr);
    PrepareInstances(world);
    if (settings.shadows && world.shadowDistance > 0 && main != m_Cameras.end()) DrawShadows(world, **main);
    // DrawCamera raises this when a camera qualifies, so it has to be cleared before the loop and
    // read after it.
    m_GlowWanted = false;
    for (const Camera* camera : m_Cameras) DrawCamera(world, *camera, mainSize);
    // The cameras drew into multisampled buffers that cannot be sampled as ordinary textures; this
    // resolves them into the main target, which the glow and the window copy read. Both sides have
    // the same size, as a multisample resolve requires.
    if (m_Multisample.framebuffer) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Multisample.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_MainTarget->Framebuffer());
        // A blit is clipped by the scissor box, and the last camera left its own viewport there.
        // With the test on, only that part of the picture would be copied.
        glDisable(GL_SCISSOR_TEST);
        glBlitFramebuffer(0, 0, mainSize.x, mainSize.y, 0, 0, mainSize.x, mainSize.y,
                          GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    }
    // The glow of everything the cameras drew, added by the copy to the window.
    const bool glow = m_GlowWanted && m_Glow.Make(*m_Shaders, *m_MainTarget, settings.glowLook);
    if (glow) m_Stats.drawCalls += m_Glow.DrawCalls();
    // An intensity of zero tells CopyToWindow to pick a shader without glow and leave the glow
    // texture alone.
    CopyToWindow(outputSize, framebuffer, glow ? world.lighting.glowIntensity * settings.glowLook.intensity : 0.f);
    // Leaves no mesh's vertex array bound, so an index buffer bound later by other code does not
    // end up attached to it.
    glBindVertexArray(0);
    Gl::Check("drawing a frame");
    m_Stats.milliseconds = std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Marks the instances of all levels but the chosen one as hidden. With three levels and level 1
// chosen, those of levels 0 and 2 are hidden. The choice is made once per frame from the main
// camera, so shadows and the other cameras use the same levels.
void Renderer::ChooseLevels(const RenderWorld& world, const Camera* main) {
    for (const Ref<LodGroup>& group : world.lodGroups()) {
        // Without a perspective camera there is no distance to judge by; the most detailed level stands.
        group->currentLevel = main ? group->LevelFor(main->position, main->fieldOfView) : 0;
        for (size_t level = 0; level < group->levels.size(); ++level)
            for (const Ref<MeshInstance>& instance : group->levels[level].instances)
                if (instance) instance->lodHidden = static_cast<int>(level) != group->currentLevel;
    }
}

// Works out once per frame what all passes share. Entry i of each array belongs to instance i of
// the world's list, so that list must not change until the frame is done.
void Renderer::PrepareInstances(const RenderWorld& world) {
    const auto& instances = world.instances();
    // Resizing keeps old values, so the bounds of an instance that is not drawable are left over
    // from an earlier frame. Check m_Drawable before reading them.
    m_WorldBounds.resize(instances.size());
    m_Drawable.resize(instances.size());
    m_BoneRows.assign(instances.size(), -1);
    m_Bones.Begin();
    for (size_t i = 0; i < instances.size(); ++i) {
        MeshInstance* instance = instances[i].get();
        // Cleared for all instances here and set by Collect, so after the frame it says whether at
        // least one camera showed the instance.
        instance->visible = false;
        m_Drawable[i] = IsDrawable(*instance);
        if (!m_Drawable[i]) continue;
        m_WorldBounds[i] = instance->mesh->bounds().Transformed(instance->matrix);
        // A row of -1 means unskinned. A skinned mesh without bones keeps -1 and is drawn with the
        // ordinary shader, by its matrix alone.
        if (instance->mesh->IsSkinned() && !instance->bones.empty()) m_BoneRows[i] = m_Bones.Add(instance->bones);
    }
    // One upload after all rows are gathered; the shadow pass and the cameras then read the same
    // texture.
    m_Bones.Upload(kBoneUnit);
}

// Decides whether an instance can be drawn this frame and logs the reason when its data is broken.
// Being disabled, hidden by its level, not ready or without materials is normal and passes
// silently. The mesh pointer is tested before it is used, so the order of the conditions matters.
bool Renderer::IsDrawable(MeshInstance& instance) {
    if (!instance.enabled || instance.lodHidden || !instance.mesh || !instance.mesh->IsReady() ||
        instance.materials.empty())
        return false;
    // Tested before the determinant, because a matrix holding NaN would give a determinant that
    // compares unequal to zero and slip past the next test.
    const bool finite = IsFinite(instance.matrix);
    // A zero scale is legal (things grow in from nothing) and simply has nothing to draw, whatever its bones say.
    if (finite && glm::determinant(glm::mat3(instance.matrix)) == 0) return false;
    const bool tooManyBones = instance.bones.size() > MeshInstance::kMaxBones;
    const bool finiteBones = std::all_of(instance.bones.begin(), instance.bones.end(), IsFinite);
    if (finite && !tooManyBones && finiteBones) {
        // A repaired instance gets its flag back, so breaking again later is logged again.
        instance.reportedBadMatrix = false;
        return true;
    }
    // Reported once until it is fixed, so a broken object does not flood the log every frame.
    if (!instance.reportedBadMatrix) {
        // Several things may be wrong at once; the message names the instance matrix first, then
        // the bone count, then the bone matrices.
        std::string_view why = !finite        ? "a matrix that is not a number"
                               : tooManyBones ? "more bones than the skinning shader takes"
                                              : "a bone matrix that is not a number";
        Log::Error("#Render# mesh '{}' is not drawn: it has {}", instance.mesh->name, why);
        instance.reportedBadMatrix = true;
    }
    return false;
}

// Fills the shadow map around the given camera. m_ShadowsOn is set only at the very end, so if the
// map cannot be sized the camera passes choose shaders without shadows.
void Renderer::DrawShadows(const RenderWorld& world, const Camera& camera) {
    if (!m_Shadow.Resize(settings.shadowMapSize)) return;
    // Aiming sets the light's matrix, which the frustum and the key below are built from, so it
    // must come first.
    m_Shadow.Aim(camera, world.lighting.sunDirection, world.shadowDistance);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    Frustum frustum(m_Shadow.LightViewProjection());
    // The scenery's depth is kept while the map stays put (a player who stands still, a camera that steps in
    // whole texels), so most frames draw only what moves.
    const uint64_t key = StaticCasterKey(world, camera, frustum);
    // A changed key means the light's matrix or the set of static casters is different, and the
    // scenery is drawn afresh before the moving casters are added.
    if (!m_Shadow.Holds(key)) {
        m_Shadow.BeginStaticCasters(key);
        DrawCasters(world, camera, frustum, true);
    }
    m_Shadow.BeginCasters(true);
    DrawCasters(world, camera, frustum, false);
    // The casters may have left the winding clockwise; later drawing expects the usual
    // counter-clockwise front.
    FaceFrontFor(Matrix4(1));
    m_Shadow.EndCasters();
    m_ShadowsOn = true;
    // DrawCasters switches programs without recording them, so the remembered ones no longer match
    // what GL has bound.
    m_BoundProgram = nullptr;
    m_BoundMaterial = nullptr;
}

// The test shared by drawing and by the key, so both agree on which scenery is in the map. Layers
// wrap at 32 to keep the shift in range: layer 33 counts as layer 1.
bool Renderer::CastsShadow(const MeshInstance& instance, size_t index, const Camera& camera,
                           const Frustum& frustum) const {
    // Only what the main camera shows casts: a weapon drawn by its own camera must not shade the street.
    return m_Drawable[index] && instance.castShadows && (camera.layerMask & (1u << (instance.layer & 31))) &&
           frustum.Intersects(m_WorldBounds[index]);
}

uint64_t Renderer::StaticCasterKey(const RenderWorld& world, const Camera& camera, const Frustum& frustum) const {
    // FNV-1a over the map's matrix and the scenery it holds.
    uint64_t hash = 1469598103934665603ull;
    // Hashes raw bytes, so matrices must match bit for bit to give the same key; the tiniest
    // movement counts as a change.
    auto mix = [&hash](const void* data, size_t size) {
        const auto* bytes = static_cast<const uint8_t*>(data);
        for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    };
    mix(&m_Shadow.LightViewProjection(), sizeof(Matrix4));
    const auto& instances = world.instances();
    for (size_t i = 0; i < instances.size(); ++i) {
        const MeshInstance* instance = instances[i].get();
        if (!instance->isStatic || !CastsShadow(*instance, i, camera, frustum)) continue;
        // The pointer's own value is hashed, not the object. The key thus covers which instances
        // cast, their order and where they stand; their meshes and materials do not enter it.
        mix(&instance, sizeof(instance));
        mix(&instance->matrix, sizeof(Matrix4));
    }
    // Forces the lowest bit on, so a key is never zero.
    return hash | 1;
}

// Draws either the static or the moving casters, never both in one call. The frustum is the
// light's, while the camera is there for its layer mask.
void Renderer::DrawCasters(const RenderWorld& world, const Camera& camera, const Frustum& frustum, bool statics) {
    const auto& instances = world.instances();
    for (size_t i = 0; i < instances.size(); ++i) {
        MeshInstance& instance = *instances[i].get();
        if (instance.isStatic != statics || !CastsShadow(instance, i, camera, frustum)) continue;
        const bool skinned = m_BoneRows[i] >= 0;
        for (const ShadowRange& range : ShadowRanges(instance)) {
            // The first material of a merged range picks the program for all of it.
            ShaderProgram* program =
                m_Shaders->ForSurface(*instance.materials[static_cast<size_t>(range.material)],
                                      ShaderLibrary::ShadowPass | (skinned ? ShaderLibrary::Skinned : 0u));
            if (!program) continue;
            program->Use();
            program->Set("uViewProj", m_Shadow.LightViewProjection());
            program->Set("uModel", instance.matrix);
            program->Set("_MainTexTilingOffset", Vector4(1, 1, 0, 0));
            if (skinned) {
                program->Set("uBoneTexture", kBoneUnit);
                program->Set("uBoneRow", m_BoneRows[i]);
            }
            // A mirrored caster would otherwise have the wrong faces culled, as DrawShadows turns
            // on back-face culling for the whole map.
            FaceFrontFor(instance.matrix);
            DrawRange(*instance.mesh, range.indices);
        }
    }
}

// Lists the index ranges of a mesh that cast. The result lives in a member reused by each call, so
// finish with it before asking for another instance.
const std::vector<Renderer::ShadowRange>& Renderer::ShadowRanges(const MeshInstance& instance) {
    // Depth alone does not tell materials apart: submeshes that follow one another in the indices go in one draw
    // (a figure's body and its glowing eyes).
    m_ShadowRanges.clear();
    const Mesh& mesh = *instance.mesh;
    // Stops at the shorter of the two lists: a submesh without a material casts nothing, nor does
    // an extra material beyond the submeshes.
    for (int sub = 0; sub < mesh.SubMeshCount() && sub < static_cast<int>(instance.materials.size()); ++sub) {
        const Material* material = instance.materials[sub].get();
        if (!material || !material->castShadows || material->IsTransparent()) continue;
        // Submeshes at indices 0 to 299 and 300 to 359 join into one range of 360. If a submesh
        // between two casters is skipped, the end of the first no longer meets the start of the
        // next and a new range begins.
        SubMesh range = mesh.GetSubMesh(sub);
        if (!m_ShadowRanges.empty() &&
            m_ShadowRanges.back().indices.first + m_ShadowRanges.back().indices.count == range.first)
            m_ShadowRanges.back().indices.count += range.count;
        else
            m_ShadowRanges.push_back({range, sub});
    }
    return m_ShadowRanges;
}

// Draws one camera's view. The sky must precede the transparent surfaces: they write no depth, so
// a sky drawn after them would paint over them.
void Renderer::DrawCamera(const RenderWorld& world, const Camera& camera, Vector2Int mainSize) {
    Pass pass{&camera, Matrix4(1), mainSize};
    // Fills in the pass's matrix and target size, which Collect and the uniforms depend on.
    BindTarget(camera, mainSize, pass);
    // A program whose own stamp differs has not yet received this pass's camera and lighting.
    // Raising the number makes all of them stale at once without visiting them.
    ++m_PassStamp;
    m_BoundProgram = nullptr;
    m_BoundMaterial = nullptr;
    Clear(camera);
    Collect(world, pass);
    // Relies on Collect having sorted all opaque items before the transparent ones; the binary
    // search finds the border.
    auto firstTransparent = std::partition_point(m_Items.begin(), m_Items.end(),
                                                 [](const Item& item) { return !item.material->IsTransparent(); });
    size_t split = static_cast<size_t>(firstTransparent - m_Items.begin());
    DrawItems(world, pass, 0, split);
    // The sky goes behind what is already drawn, so only the pixels left uncovered pay for it.
    if (camera.clear == CameraClear::Sky) DrawSky(world, pass);
    // Cameras that draw into their own texture never ask for glow, since it is made from the main
    // target alone.
    if (settings.glow && !camera.target && camera.clear != CameraClear::DepthOnly && world.lighting.glowIntensity > 0)
        m_GlowWanted = true;
    // Taken between the two halves, so the copy holds the opaque scene's depth and transparent
    // shaders can compare against it.
    m_SceneDepthBound = camera.depthTexture && CopySceneDepth(camera, pass);
    // Programs already set up for this pass take the depth texture too.
    if (m_SceneDepthBound) ++m_PassStamp;
    DrawItems(world, pass, split, m_Items.size());
    m_SceneDepthBound = false;
    DrawLines(world, pass);
}

// Copies the camera's depth into a separate texture, because a shader must not sample the depth
// buffer it is drawing into. Returns false if the target has no depth texture or the copy cannot
// be sized; the transparent surfaces are then drawn without it.
bool Renderer::CopySceneDepth(const Camera& camera, const Pass& pass) {
    const RenderTexture& target = camera.target ? *camera.target : *m_MainTarget;
    if (!target.DepthTexture() || !m_SceneDepth->Resize(pass.targetSize)) return false;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, FramebufferFor(camera));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_SceneDepth->Framebuffer());
    // The blit would be clipped to the camera's viewport; the test goes back on afterwards because
    // BindTarget turned it on for the whole pass.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, pass.targetSize.x, pass.targetSize.y, 0, 0, pass.targetSize.x, pass.targetSize.y,
                      GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    glEnable(GL_SCISSOR_TEST);
    // Rebinds the camera's framebuffer for both reading and drawing, or the transparent surfaces
    // would land in the depth copy.
    glBindFramebuffer(GL_FRAMEBUFFER, FramebufferFor(camera));
    glActiveTexture(GL_TEXTURE0 + kSceneDepthUnit);
    glBindTexture(GL_TEXTURE_2D, m_SceneDepth->DepthTexture());
    // The rest of the renderer assumes unit 0 is active, so each place that binds elsewhere goes
    // back to it.
    glActiveTexture(GL_TEXTURE0);
    return true;
}

// Points GL at the camera's target and its part of it. A viewport of (0.5, 0, 0.5, 1) on 1280 by
// 720 starts at x 640 and is 640 by 720, an aspect of about 0.89.
void Renderer::BindTarget(const Camera& camera, Vector2Int mainSize, Pass& pass) {
    const RenderTexture& target = camera.target ? *camera.target : *m_MainTarget;
    Vector2Int size = camera.target ? target.Size() : mainSize;
    glBindFramebuffer(GL_FRAMEBUFFER, FramebufferFor(camera));
    Vector4 rect = glm::clamp(camera.viewport, Vector4(0), Vector4(1));
    int x = static_cast<int>(rect.x * size.x), y = static_cast<int>(rect.y * size.y);
    // At least one pixel each way, so the aspect ratio never divides by zero.
    int width = std::max(1, static_cast<int>(rect.z * size.x)), height = std::max(1, static_cast<int>(rect.w * size.y));
    glViewport(x, y, width, height);
    // The viewport does not limit glClear; the scissor does, and so keeps one camera's clear out
    // of another's part of the target.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, width, height);
    float aspect = static_cast<float>(width) / static_cast<float>(height);
    pass.viewProjection = camera.Projection(aspect) * camera.View();
    // This is the size of the whole target, not of the viewport.
    pass.targetSize = size;
}

void Renderer::Clear(const Camera& camera) {
    // glClear obeys the write masks, and transparent surfaces turn depth writes off. Without this,
    // the depth of the previous pass could survive.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    switch (camera.clear) {
        case CameraClear::Sky:
            // Colour needs no clearing here, as DrawSky fills the pixels that the opaque surfaces
            // leave uncovered.
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClear::Color:
            // Alpha holds the glow, so an empty background starts with none, whatever alpha the
            // clear colour has.
            glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, 0);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClear::DepthOnly:
            // Keeps the colours already there and lets this camera draw over them, as for a weapon
            // in front of the scene.
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClear::Nothing:
            break;
    }
}

void Renderer::DrawSky(const RenderWorld& world, const Pass& pass) {
    ShaderProgram* program = m_Shaders->Sky();
    if (!program) return;
    const LightingSet& light = world.lighting;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    program->Use();
    program->Set("uInverseViewProj", glm::inverse(pass.viewProjection));
    program->Set("uCameraPos", pass.camera->position);
    program->Set("uSunDir", glm::normalize(light.sunDirection));
    program->Set("uSunColor", Rgb(light.sunColor, light.sunIntensity));
    program->Set("uSunSize", light.sunDiscSize);
    program->Set("uSkyTop", Rgb(light.skyTop));
    program->Set("uSkyHorizon", Rgb(light.skyHorizon));
    program->Set("uSkyBottom", Rgb(light.skyBottom));
    program->Set("uFogColor", Rgb(light.fogColor));
    program->Set("uFogOn", light.fog ? 1.0f : 0.0f);
    // The three vertices have no buffers behind them, but a core profile still needs some vertex
    // array bound to draw.
    glBindVertexArray(m_EmptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++m_Stats.drawCalls;
    glDepthMask(GL_TRUE);
    // The sky's program was bound without being recorded, so the next item must bind its own
    // again.
    m_BoundProgram = nullptr;
    m_BoundMaterial = nullptr;
}

// Builds the pass's draw list: one item for each material of each instance the camera sees, with
// the shader variant that fits. Lights are gathered first, since PickLights chooses from that
// gathered list.
void Renderer::Collect(const RenderWorld& world, const Pass& pass) {
    m_Items.clear();
    // What a camera holds before it is lit by the camera's own light: the place's shadows and probes pass it by.
    const bool held = pass.camera->heldLight.enabled;
    Frustum frustum(pass.viewProjection);
    CollectLights(world, frustum);
    const auto& instances = world.instances();
    // Entries are filled only for instances that pass the tests below; items refer to them by
    // instance index.
    m_Lights.resize(instances.size());
    for (size_t i = 0; i < instances.size(); ++i) {
        if (!m_Drawable[i]) continue;
        MeshInstance* instance = instances[i].get();
        if (!(pass.camera->layerMask & (1u << (instance->layer & 31)))) continue;
        if (!frustum.Intersects(m_WorldBounds[i])) {
            // Counted per camera, so one instance outside two views adds two.
            ++m_Stats.culled;
            continue;
        }
        instance->visible = true;
        m_Lights[i] = PickLights(m_WorldBounds[i]);
        // Measured to the centre of the bounds, so overlapping large transparent objects are
        // ordered by their middles.
        float distance = glm::length(m_WorldBounds[i].center - pass.camera->position);
        uint32_t flags = (m_BoneRows[i] >= 0 ? ShaderLibrary::Skinned : 0u) |
                         (m_ShadowsOn && !held ? ShaderLibrary::Shadows : 0u) |
                         (UsesProbes(world, *instance) && !held ? ShaderLibrary::Probes : 0u) |
                         (LightMapOf(world, *instance) ? ShaderLibrary::LightMapped : 0u);
        int subMeshes = instance->mesh->SubMeshCount();
        for (int m = 0; m < static_cast<int>(instance->materials.size()); ++m) {
            const Material* material = instance->materials[m].get();
            if (!material) continue;
            uint32_t textured = material->properties.GetTexture("_MainTex") ? ShaderLibrary::Textured : 0u;
            uint32_t reflective = Mirrors(world, *material) ? ShaderLibrary::Reflective : 0u;
            // A low-detail shader takes no point light variant; otherwise the number of lights
            // picked is part of the variant.
            uint32_t detail =
                IsLowDetail(*material) ? ShaderLibrary::LowDetail : ShaderLibrary::PointLights(m_Lights[i].count);
            ShaderProgram* program = m_Shaders->ForSurface(*material, flags | textured | reflective | detail);
            if (program)
                // A material past the mesh's parts (an outline) draws over the whole of it.
                m_Items.push_back({instance, material, program, m < subMeshes ? m : kWholeMesh, m, distance,
                                   static_cast<uint32_t>(i)});
        }
    }
    // Opaque first, by queue, shader and material to spare state changes; then transparent, far to near.
    std::sort(m_Items.begin(), m_Items.end(), [](const Item& a, const Item& b) {
        // Puts opaque before transparent, which DrawCamera's search for the border depends on.
        bool ta = a.material->IsTransparent(), tb = b.material->IsTransparent();
        if (ta != tb) return tb;
        if (a.material->renderQueue != b.material->renderQueue)
            return a.material->renderQueue < b.material->renderQueue;
        // Among transparent items the queue outranks distance: a lower queue is drawn earlier even
        // when it is nearer.
        if (ta) return a.distance > b.distance;
        // Comparing addresses has no meaning beyond bringing equal programs and materials
        // together. Within a material the nearest come first, so the depth test can reject more of
        // what lies behind.
        if (a.program != b.program) return a.program < b.program;
        if (a.material != b.material) return a.material < b.material;
        return a.distance < b.distance;
    });
}

// Narrows the world's lights to those that matter to this camera, leaving PickLights a shorter
// list to search for each instance.
void Renderer::CollectLights(const RenderWorld& world, const Frustum& frustum) {
    // A light whose reach the camera cannot see lights nothing it shows, and would take the place of one that does.
    m_PassLights.clear();
    for (const Ref<PointLight>& ref : world.lights()) {
        const PointLight* light = ref.get();
        if (!ref || !light->enabled || light->range <= 0) continue;
        if (frustum.Intersects(Bounds{light->position, Vector3(light->range)})) m_PassLights.push_back(light);
    }
}

// Draws the items from first up to but not including end. DrawCamera calls it once for each half
// of the sorted list.
void Renderer::DrawItems(const RenderWorld& world, const Pass& pass, size_t first, size_t end) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    for (size_t i = first; i < end; ++i) {
        const Item& item = m_Items[i];
        if (item.program != m_BoundProgram) {
            item.program->Use();
            m_BoundProgram = item.program;
            // Uniform values belong to a program, so a new one needs the material's values sent
            // again even if the material is the same.
            m_BoundMaterial = nullptr;
        }
        // Must follow Use, as GL uniform calls write to the program in use.
        if (item.program->passStamp != m_PassStamp) SetPassUniforms(*item.program, world, pass);
        if (item.material != m_BoundMaterial) {
            BindMaterial(*item.program, *item.material);
            ApplyState(*item.material);
        }
        // Comes after BindMaterial, so an instance's overrides replace the material's values
        // rather than the other way round.
        SetInstanceUniforms(*item.program, world, *item.material, *item.instance, m_WorldBounds[item.index],
                            m_BoneRows[item.index], item.slot, m_Lights[item.index]);
        FaceFrontFor(item.instance->matrix);
        DrawSubMesh(*item.instance->mesh, item.subMesh);
    }
    FaceFrontFor(Matrix4(1));
}

// Null if the index is outside the list, the entry is empty or there is no uploaded texture.
// Collect and SetInstanceUniforms both ask here, so the chosen shader variant and the bound
// texture agree.
const Ref<Texture>* Renderer::LightMapOf(const RenderWorld& world, const MeshInstance& instance) {
    const auto& maps = world.lighting.lightmaps;
    if (instance.lightmapIndex < 0 || instance.lightmapIndex >= static_cast<int>(maps.size())) return nullptr;
    const Ref<LightMap>& map = maps[static_cast<size_t>(instance.lightmapIndex)];
    if (!map) return nullptr;
    const Ref<Texture>& texture = map->Uploaded();
    return texture ? &texture : nullptr;
}

// True when there is a reflection to show and the material itself has some reflectivity; instance
// overrides play no part in the choice.
bool Renderer::Mirrors(const RenderWorld& world, const Material& material) {
    return world.lighting.reflection && world.lighting.reflection->Uploaded() &&
           material.properties.GetFloat("_Reflectivity") > 0;
}

bool Renderer::UsesProbes(const RenderWorld& world, const MeshInstance& instance) {
    return instance.useProbes && world.lighting.probes && !world.lighting.probes->positions.empty();
}

void Renderer::FaceFrontFor(const Matrix4& matrix) {
    // A mirroring matrix turns every triangle's winding round; its front faces are then the clockwise ones.
    const bool clockwise = glm::determinant(glm::mat3(matrix)) < 0;
    // Skips the call when nothing changes. This holds only as long as the winding is set nowhere
    // else.
    if (clockwise == m_FrontClockwise) return;
    glFrontFace(clockwise ? GL_CW : GL_CCW);
    m_FrontClockwise = clockwise;
}

// Rebuilds each visible line for this camera, since its mesh depends on the camera's position.
// Lines are not in the sorted list; they go last, in the order they were added.
void Renderer::DrawLines(const RenderWorld& world, const Pass& pass) {
    const auto& lines = world.lines();
    // Meshes are kept by position in the list and reused from frame to frame; the store grows but
    // does not shrink here.
    if (m_LineMeshes.size() < lines.size()) m_LineMeshes.resize(lines.size());
    // Lets a line go through SetInstanceUniforms like a mesh instance, with its own defaults for
    // everything but the mesh.
    MeshInstance holder;
    for (size_t i = 0; i < lines.size(); ++i) {
        const LineStrip* line = lines[i].get();
        if (!lines[i] || !line->enabled || !line->material) continue;
        if (!(pass.camera->layerMask & (1u << (line->layer & 31)))) continue;
        if (!m_LineMeshes[i]) m_LineMeshes[i] = New<Mesh>();
        m_LineMeshes[i]->name = "line";
        if (!line->BuildMesh(*m_LineMeshes[i], pass.camera->position)) continue;
        const LightPick lights = PickLights(m_LineMeshes[i]->bounds());
        const uint32_t textured = line->material->properties.GetTexture("_MainTex") ? ShaderLibrary::Textured : 0u;
        ShaderProgram* program =
            m_Shaders->ForSurface(*line->material, textured | ShaderLibrary::PointLights(lights.count));
        if (!program) continue;
        program->Use();
        m_BoundProgram = program;
        if (program->passStamp != m_PassStamp) SetPassUniforms(*program, world, pass);
        BindMaterial(*program, *line->material);
        ApplyState(*line->material);
        // Has to follow ApplyState, which may have turned culling on; a line's strip is to be seen
        // from both sides.
        glDisable(GL_CULL_FACE);
        holder.mesh = m_LineMeshes[i];
        // The two -1 values mean no bones and no material slot.
        SetInstanceUniforms(*program, world, *line->material, holder, m_LineMeshes[i]->bounds(), -1, -1, lights);
        DrawSubMesh(*m_LineMeshes[i], 0);
    }
}

// Sends what stays the same for a whole pass: camera, sun, ambient, fog, shadows and texture
// units. The program must be in use already, and its stamp then keeps it from being set up twice
// in one pass.
void Renderer::SetPassUniforms(ShaderProgram& program, const RenderWorld& world, const Pass& pass) {
    const LightingSet& light = world.lighting;
    const HeldLight& held = pass.camera->heldLight;
    program.passStamp = m_PassStamp;
    program.Set("uViewProj", pass.viewProjection);
    program.Set("uCameraPos", pass.camera->position);
    program.Set("uOpaqueAlpha", pass.camera->target ? 1.0f : 0.0f);
    // A held light's direction is relative to the camera, so turning the view turns the light with
    // it; the sun's is in world space.
    const Vector3 sunDirection = held.enabled ? pass.camera->rotation * held.direction : light.sunDirection;
    program.Set("uSunDir", glm::normalize(sunDirection));
    // A neutral of 0 keeps the sun's colour and 1 makes it white; key then sets the strength, and
    // the sun's intensity still applies below.
    const Vector3 sunColor =
        held.enabled ? glm::mix(Rgb(light.sunColor), Vector3(1), held.neutral) * held.key : Rgb(light.sunColor);
    program.Set("uSunColor", sunColor * light.sunIntensity);
    program.Set("uSheen", held.enabled ? Vector2(held.sheen, held.sheenPower) : Vector2(0, 1));
    // Flat lighting sends the sky colour in all three places, so the shader needs no separate case
    // for it.
    bool flat = light.ambientMode == AmbientMode::Flat;
    const float fill = held.enabled ? held.fill : 1.f;
    program.Set("uAmbientSky", Rgb(light.ambientSky, fill));
    program.Set("uAmbientEquator", Rgb(flat ? light.ambientSky : light.ambientEquator, fill));
    program.Set("uAmbientGround", Rgb(flat ? light.ambientSky : light.ambientGround, fill));
    program.Set("uRim", Vector4(Rgb(light.rimColor), light.rimStrength));
    // Tells the shader which fog to work out: 0 none, 1 linear, 2 any other mode.
    float mode = !light.fog ? 0.f : light.fogMode == FogMode::Linear ? 1.f : 2.f;
    program.Set("uFog", Vector4(light.fogStart, light.fogEnd, light.fogDensity, mode));
    program.Set("uFogColor", Rgb(light.fogColor));
    program.Set("uShadowMatrix", m_Shadow.Lookup());
    program.Set("_MainTex", 0);
    program.Set("uShadowMap", 1);
    program.Set("uBoneTexture", kBoneUnit);
    if (m_ShadowsOn) m_Shadow.BindTexture(1);
    if (m_SceneDepthBound) {
        program.Set("_CameraDepthTexture", kSceneDepthUnit);
        program.Set("_CameraDepthSize", Vector2(pass.targetSize));
    }
    if (world.lighting.reflection) {
        program.Set("uReflection", kReflectionUnit);
        glActiveTexture(GL_TEXTURE0 + kReflectionUnit);
        glBindTexture(GL_TEXTURE_CUBE_MAP, world.lighting.reflection->Uploaded());
        glActiveTexture(GL_TEXTURE0);
    }
}

// Sends the whole table, defaults included, so a value left in the program by another material
// cannot leak into this one.
void Renderer::BindMaterial(ShaderProgram& program, const Material& material) {
    for (const PropertyDefault& property : kPropertyDefaults)
        program.SetProperty(property.name, material.properties.GetVector(property.name, property.value));
    Ref<Texture> texture = material.properties.GetTexture("_MainTex");
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture ? texture->Handle() : m_WhiteTexture);
    // Must follow the bind, because LimitMips changes whichever texture is bound.
    if (texture) LimitMips(*texture);
    m_BoundMaterial = &material;
}

// The camera's own texture wins; otherwise the multisampled buffer if there is one, else the main
// target directly.
unsigned Renderer::FramebufferFor(const Camera& camera) const {
    if (camera.target) return camera.target->Framebuffer();
    return m_Multisample.framebuffer ? m_Multisample.framebuffer : m_MainTarget->Framebuffer();
}

// Makes the multisampled buffers fit the settings and size, and keeps them while neither changes.
// Without them m_Multisample.framebuffer stays 0 and drawing goes straight to the main target.
bool Renderer::PrepareMultisample(Vector2Int size) {
    const int asked = std::max(settings.antiAliasing, 1);
    // Compares with what was asked, not what was granted. Asking for 8 where the driver stops at 4
    // makes 4 samples and remembers 8, so the buffers are not rebuilt each frame.
    if (asked == m_Multisample.asked && size == m_Multisample.size) return m_Multisample.framebuffer != 0;
    ReleaseMultisample();
    m_Multisample.asked = asked;
    m_Multisample.size = size;
    GLint most = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // A driver that cannot smooth edges still draws, without it.
    const int samples = std::min(asked, static_cast<int>(most));
    if (samples <= 1) return false;
    Multisample& ms = m_Multisample;
    glGenFramebuffers(1, &ms.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, ms.framebuffer);
    glGenRenderbuffers(1, &ms.color);
    glBindRenderbuffer(GL_RENDERBUFFER, ms.color);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, ms.color);
    glGenRenderbuffers(1, &ms.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, ms.depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, ms.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("#Render# {} samples of {}x{} are incomplete (0x{:04x}); drawing without", samples, size.x, size.y,
                   status);
        ReleaseMultisample();
        // The release just cleared these; putting them back stops the same failing setup from
        // being tried and logged again every frame.
        m_Multisample.asked = asked, m_Multisample.size = size;
        return false;
    }
    ms.samples = samples;
    return true;
}

void Renderer::ReleaseMultisample() {
    GlContext::Release(m_Context, GlContext::Kind::Framebuffer, m_Multisample.framebuffer);
    GlContext::Release(m_Context, GlContext::Kind::Renderbuffer, m_Multisample.color);
    GlContext::Release(m_Context, GlContext::Kind::Renderbuffer, m_Multisample.depth);
    // Also forgets the size and sample count asked for, so the next PrepareMultisample starts
    // afresh.
    m_Multisample = {};
}

// Makes the bound texture start at a smaller level, as the quality setting asks. The map remembers
// the level set for each handle: 0 is GL's own default, and -1 marks a texture to leave alone.
void Renderer::LimitMips(const Texture& texture) {
    auto [entry, added] = m_FirstMips.try_emplace(texture.Handle(), 0);
    if (added) {
        GLint filter = 0;
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
        // Other filters are taken as a sign that the texture has no levels to skip to, and the
        // driver is asked only once per handle.
        if (filter != GL_LINEAR_MIPMAP_LINEAR) entry->second = -1;
    }
    if (entry->second < 0) return;
    // Counts halvings of the longer side until nothing is left: 256 by 64 has 9 levels. A limit of
    // 2 then starts at 64 by 16, and a limit of 20 is held to level 8, a single pixel.
    int levels = 1;
    while ((std::max(texture.Size().x, texture.Size().y) >> levels) > 0) ++levels;
    // A picture keeps its smallest level.
    const int first = std::clamp(settings.textureMipLimit, 0, levels - 1);
    if (first == entry->second) return;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, first);
    entry->second = first;
}

bool Renderer::IsLowDetail(const Material& material) const {
    return std::find(settings.lowDetailShaders.begin(), settings.lowDetailShaders.end(), material.shader()) !=
           settings.lowDetailShaders.end();
}

// Asks for the variants ahead of drawing. The low-detail flag is added as Collect adds it, or the
// variant asked for here would not be the one drawn later. The material is a throwaway that only
// names the shader.
void Renderer::WarmUp(const std::vector<ShaderVariant>& variants) {
    for (const ShaderVariant& variant : variants) {
        Material material(variant.shader);
        uint32_t detail = IsLowDetail(material) ? ShaderLibrary::LowDetail : 0u;
        m_Shaders->ForSurface(material, variant.flags() | detail);
    }
}

// Sends the instance's overrides, then those of the one slot, so the slot wins if both set the
// same property. Returns whether anything was sent; a slot that is negative or past the list adds
// nothing.
bool Renderer::SetOverrides(ShaderProgram& program, const MeshInstance& instance, int slot) {
    bool any = false;
    for (const auto& [name, value] : instance.overrides.Values()) {
        program.SetProperty(name, value);
        any = true;
    }
    if (slot < 0 || static_cast<size_t>(slot) >= instance.slotOverrides.size()) return any;
    for (const auto& [name, value] : instance.slotOverrides[static_cast<size_t>(slot)].Values()) {
        program.SetProperty(name, value);
        any = true;
    }
    return any;
}

void Renderer::SetInstanceUniforms(ShaderProgram& program, const RenderWorld& world, const Material& material,
                                   const MeshInstance& instance, const Bounds& bounds, int boneRow, int slot,
                                   const LightPick& lights) {
    program.Set("uModel", instance.matrix);
    DrawEffects effects(material, instance.overrides, m_Time);
    program.Set("uEmission", effects.emission);
    program.Set("uBlink", effects.blink);
    // The inverse transpose keeps normals at right angles to surfaces under uneven scale. It needs
    // a matrix that can be inverted, and IsDrawable has already turned away those with a zero
    // determinant.
    glm::mat3 normals = glm::inverseTranspose(glm::mat3(instance.matrix));
    glUniformMatrix3fv(program.Location("uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(normals));
    if (boneRow >= 0) program.Set("uBoneRow", boneRow);
    if (const Ref<Texture>* map = LightMapOf(world, instance)) {
        program.Set("uLightmapScaleOffset", instance.lightmapScaleOffset);
        program.Set("uLightmap", kLightMapUnit);
        glActiveTexture(GL_TEXTURE0 + kLightMapUnit);
        glBindTexture(GL_TEXTURE_2D, (*map)->Handle());
        glActiveTexture(GL_TEXTURE0);
    }
    if (UsesProbes(world, instance)) {
        // Sampled at the middle of the bounds, so the whole object gets the light of that one
        // spot.
        std::array<Vector3, 9> probe = LightProbes::ForShading(world.lighting.probes->Sample(bounds.center));
        glUniform3fv(program.Location("uProbe"), 9, glm::value_ptr(probe[0]));
    }
    // The next draw of this material must put its own values back.
    if (SetOverrides(program, instance, slot)) m_BoundMaterial = nullptr;
    // With no lights the arrays hold nothing to send, and the variant was chosen for a count of
    // zero.
    if (lights.count > 0) {
        glUniform4fv(program.Location("uPointPos"), lights.count, glm::value_ptr(lights.positions[0]));
        glUniform4fv(program.Location("uPointColor"), lights.count, glm::value_ptr(lights.colors[0]));
    }
}

// Picks up to four lights for a box, strongest first, from those CollectLights kept for this pass.
Renderer::LightPick Renderer::PickLights(const Bounds& bounds) const {
    struct Near {
        float weight;
        const PointLight* light;
    } nearest[4];
    int count = 0;
    for (const PointLight* light : m_PassLights) {
        float distance = DistanceToBox(light->position, bounds);
        if (distance >= light->range) continue;
        // Falls off in a straight line to nothing at the light's range: intensity 2 with range 10
        // at distance 4 weighs 2 * 0.6 = 1.2. It only ranks the lights; the shader gets the full
        // intensity and the range.
        float weight = light->intensity * (1 - distance / light->range);
        if (count < 4)
            nearest[count++] = {weight, light};
        else if (weight > nearest[3].weight)
            nearest[3] = {weight, light};
        else
            continue;
        // Moves the newcomer up past weaker ones, so the weakest is always last. That is why
        // comparing with the fourth entry alone decides who is replaced.
        for (int k = count - 1; k > 0 && nearest[k].weight > nearest[k - 1].weight; --k)
            std::swap(nearest[k], nearest[k - 1]);
    }
    LightPick pick;
    pick.count = count;
    for (int k = 0; k < count; ++k) {
        const PointLight& light = *nearest[k].light;
        // The range travels in the fourth component.
        pick.positions[k] = Vector4(light.position, light.range);
        pick.colors[k] = Vector4(Rgb(light.color, light.intensity), 1);
    }
    return pick;
}

// Sets culling, blending and depth writes for a material. Each case sets all it depends on, so
// nothing carries over from the material before.
void Renderer::ApplyState(const Material& material) {
    CullMode cull = material.cull;
    // Materials may switch culling through a property: 0 off, 1 front, 2 back.
    if (material.properties.Has("_CullMode")) {
        float value = material.properties.GetFloat("_CullMode");
        // The limits lie halfway between the whole numbers, so a slightly inexact 0.99 still means
        // front.
        cull = value < 0.5f ? CullMode::Off : value < 1.5f ? CullMode::Front : CullMode::Back;
    }
    if (cull == CullMode::Off) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(CullFace(cull));
    }
    switch (material.blend) {
        case BlendMode::Opaque:
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
            break;
        case BlendMode::Transparent:
            glEnable(GL_BLEND);
            // Alpha stays as the opaque pass left it: it holds the glow.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
            // Transparent surfaces are still hidden by opaque ones but write no depth, so they do
            // not cut holes in each other.
            glDepthMask(GL_FALSE);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            // Source alpha is ignored here, so an additive material fades by darkening its colour,
            // not by its alpha.
            glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
            glDepthMask(GL_FALSE);
            break;
    }
}

void Renderer::DrawSubMesh(const Mesh& mesh, int subMesh) {
    DrawRange(mesh, subMesh == kWholeMesh ? SubMesh{0, static_cast<uint32_t>(mesh.indices.size())}
                                          : mesh.GetSubMesh(subMesh));
}

// The one place meshes are drawn from, which keeps the draw call and triangle counts complete for
// them. An empty range costs and counts nothing.
void Renderer::DrawRange(const Mesh& mesh, SubMesh range) {
    if (range.count == 0) return;
    mesh.Bind();
    // GL wants the start as a byte offset into the bound index buffer: index 300 becomes 1200 with
    // four-byte indices.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<uintptr_t>(range.first) * sizeof(uint32_t)));
    ++m_Stats.drawCalls;
    m_Stats.triangles += static_cast<int>(range.count / 3);
}

// Draws the finished picture over the destination framebuffer, scaling it if the sizes differ and
// adding lens warp and glow when wanted.
void Renderer::CopyToWindow(Vector2Int outputSize, unsigned framebuffer, float glowIntensity) {
    // A warp that is infinite or NaN counts as none, so a bad setting cannot spoil the whole
    // picture.
    const bool warped = settings.lensWarp != 0 && std::isfinite(settings.lensWarp);
    const bool glow = glowIntensity > 0;
    ShaderProgram* program = m_Shaders->Post(warped ? (glow ? "LENS_WARP_GLOW" : "LENS_WARP") : (glow ? "GLOW" : ""));
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, outputSize.x, outputSize.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    if (!program) return;
    program->Use();
    program->Set("uSource", 0);
    program->Set("uIntensity", 1.0f);
    if (warped) {
        program->Set("uWarp", settings.lensWarp);
        // The zoom follows the warp: 0.2 gives 0.7 and -0.2 gives 1.3.
        program->Set("uZoom", 1 - 1.5f * settings.lensWarp);
    }
    if (glow) {
        const Color& tint = settings.glowLook.tint;
        program->Set("uGlow", 1);
        // The tint is clamped before the intensity is applied, so intensity alone can push the
        // glow above 1.
        program->Set("uGlowTint", glm::clamp(Vector3(tint.r, tint.g, tint.b), Vector3(0), Vector3(1)) * glowIntensity);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, m_Glow.Texture());
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_MainTarget->ColorTexture());
    glBindVertexArray(m_EmptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++m_Stats.drawCalls;
    // The last transparent surface may have left depth writes off; whoever clears depth next needs
    // them on.
    glDepthMask(GL_TRUE);
}

}  // namespace Engine
