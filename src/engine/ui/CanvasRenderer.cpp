/*
 * Draws the canvases as batched triangles in up to three steps. Prepare lays out the canvases,
 * refreshes their graphics and rebuilds the batches and vertex buffer of those that changed; Sign
 * adds what would be drawn to a frame signature; Draw issues the calls. Sign and Draw read the
 * canvas list and caches that Prepare filled, so Prepare must run first, and the canvases must
 * stay alive until they are done. The work touches GL objects, so the context has to be current,
 * in the destructor as well.
 */
#include "engine/ui/CanvasRenderer.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Log.h"
#include "engine/render/FrameSignature.h"
#include "engine/render/Gl.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiMaterial.h"
#include "engine/ui/UiStats.h"
#include "engine/ui/UiTextures.h"

namespace Engine {

namespace {
// Positions arrive in screen pixels and are mapped to clip space: x 540 on a 1080 wide screen
// becomes 0, the middle. The small factor on z keeps graphics with some depth inside the clip
// volume, which ends at -1 and 1.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec2 a_Uv;
layout(location = 2) in vec4 a_Color;
layout(location = 3) in vec4 a_Clip;
layout(location = 4) in vec2 a_Local;
layout(location = 5) in vec2 a_MaskUv;
layout(location = 6) in vec4 a_MaskBounds;
uniform vec2 u_Screen;
out vec2 v_Local;
out vec2 v_MaskUv;
out vec4 v_MaskBounds;
out vec2 v_Uv;
out vec4 v_Color;
out vec4 v_Clip;
out vec2 v_Pixel;
void main() {
    v_Uv = a_Uv;
    v_Color = a_Color;
    v_Clip = a_Clip;
    v_Pixel = a_Position.xy;
    v_Local = a_Local;
    v_MaskUv = a_MaskUv;
    v_MaskBounds = a_MaskBounds;
    gl_Position = vec4(a_Position.xy / u_Screen * 2.0 - 1.0, a_Position.z * 1e-5, 1.0);
}
)";

// The clip rectangle includes its lower edges and leaves out its upper ones, so two clips that
// share an edge never both draw the same pixel. The mask multiplies alpha only, and nothing shows
// outside the mask's bounds. Greyscale is taken after the tint, so a coloured tint changes
// brightness but leaves no hue.
constexpr const char* kFragment = R"(
in vec2 v_Uv;
in vec4 v_Color;
in vec4 v_Clip;
in vec2 v_Pixel;
in vec2 v_Local;
in vec2 v_MaskUv;
in vec4 v_MaskBounds;
uniform sampler2D u_Texture;
uniform sampler2D u_Mask;
uniform bool u_Masked;
uniform vec4 _Color;
uniform float _OffsetX;
uniform float _MinX;
uniform float _MaxX;
uniform float _MinY;
uniform float _MaxY;
uniform bool u_Windowed;
out vec4 o_Color;
void main() {
    if (v_Pixel.x < v_Clip.x || v_Pixel.y < v_Clip.y || v_Pixel.x >= v_Clip.z || v_Pixel.y >= v_Clip.w) discard;
    if (u_Windowed && (v_Local.x < _MinX || v_Local.x > _MaxX || v_Local.y < _MinY || v_Local.y > _MaxY)) discard;
    vec4 color = texture(u_Texture, v_Uv + vec2(_OffsetX, 0.0)) * v_Color * _Color;
    if (u_Masked) {
        if (v_MaskUv.x < v_MaskBounds.x || v_MaskUv.y < v_MaskBounds.y || v_MaskUv.x > v_MaskBounds.z ||
            v_MaskUv.y > v_MaskBounds.w) discard;
        color.a *= texture(u_Mask, v_MaskUv).a;
    }
#ifdef GREYSCALE
    color.rgb = vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114)));
#endif
    o_Color = color;
}
)";

// The comparisons are strict, so rectangles that merely touch do not overlap: (0, 0, 10, 10) and
// (10, 0, 20, 10) fail on 10 < 10 and may share a depth.
bool Overlaps(const Vector4& a, const Vector4& b) { return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w; }

// Intersecting masks that do not meet gives a clip whose minimum passes its maximum, so that is
// tested before the overlap.
bool ClipIsEmpty(const Vector4& clip, const Vector4& bounds) {
    return clip.x >= clip.z || clip.y >= clip.w || !Overlaps(clip, bounds);
}
}  // namespace

CanvasRenderer::~CanvasRenderer() {
    for (auto& [canvas, cache] : m_Caches) {
        if (cache.buffer) glDeleteBuffers(1, &cache.buffer);
        if (cache.vao) glDeleteVertexArrays(1, &cache.vao);
    }
}

// The order matters: the screen size feeds the fitting of root canvases in SortedCanvases, and
// layout is rebuilt from those sizes before any graphic is refreshed.
void CanvasRenderer::Prepare(Vector2Int size) {
    size = glm::max(size, Vector2Int(1));
    Canvas::SetScreenSize(size);
    Canvas::SortedCanvases(m_Canvases);
    LayoutRebuilder::RebuildDirty();
    for (auto& entry : m_Caches) entry.second.seen = false;
    for (Canvas* canvas : m_Canvases) {
        CanvasCache& cache = m_Caches[canvas];
        cache.seen = true;
        if (Prepare(*canvas, cache)) {
            BuildBatches(cache);
            Upload(cache);
            // Counts rebuilds of any canvas; Sign uses it to stand for the vertex data, which it
            // does not read.
            ++m_Changes;
        }
    }
    // Called once after the loop, when every canvas has been refreshed, and before Draw.
    UiTextures::UploadGlyphs();
    ForgetUnseen();
}

void CanvasRenderer::Sign(FrameSignature& signature, Vector2Int size) {
    signature.Add(glm::max(size, Vector2Int(1)), m_Changes);
    for (Canvas* canvas : m_Canvases) {
        const CanvasCache& cache = m_Caches[canvas];
        signature.Add(canvas, cache.batches.size());
        // Material values are added here because Draw reads them afresh each time, so they can
        // alter the picture without a rebuild in Prepare.
        for (const Batch& batch : cache.batches) {
            signature.Add(batch.texture.get(), batch.mask.get(), batch.material, batch.first, batch.count,
                          std::string_view(batch.material->shader()), batch.material->GetColor("_Color"));
            for (const auto& [name, value] : batch.material->floats()) signature.Add(std::string_view(name), value);
        }
    }
}

void CanvasRenderer::Draw(Vector2Int size, unsigned framebuffer) {
    size = glm::max(size, Vector2Int(1));
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage builds up in the target: 0.5 drawn over 0.5 gives
    // 0.5 + 0.5 * 0.5 = 0.75, where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (Canvas* canvas : m_Canvases) DrawCanvas(m_Caches[canvas], size);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    Gl::Check("drawing the canvases");
}

// Returns whether the batches must be rebuilt. It leaves this canvas's items in m_Items, which
// BuildBatches reads through CollectPieces, so no other canvas may be prepared between the two.
bool CanvasRenderer::Prepare(Canvas& canvas, CanvasCache& cache) {
    CanvasItems::Collect(canvas, m_Items);
    bool changed = m_Items.size() != cache.graphics.size();
    for (size_t i = 0; i < m_Items.size(); ++i) {
        const CanvasItem& item = m_Items[i];
        // Refresh runs for every item, even once a change is known, because each graphic has to
        // bring its own data up to date.
        if (item.graphic->Refresh(item.clip, item.alpha, item.mask)) changed = true;
        // A different item count has already set changed, so the index never runs past the cached
        // list.
        if (!changed && cache.graphics[i] != item.graphic) changed = true;
    }
    if (!changed) return false;
    cache.graphics.clear();
    for (const CanvasItem& item : m_Items) cache.graphics.push_back(item.graphic);
    return true;
}

// Splits the items into parts, the unit of batching. Pieces point into the graphics' part lists,
// so they are good only until a graphic is refreshed again.
void CanvasRenderer::CollectPieces() {
    m_Pieces.clear();
    for (const CanvasItem& item : m_Items) {
        const Graphic& graphic = *item.graphic;
        for (const GraphicPart& part : graphic.parts()) {
            // A part's own texture wins over its graphic's; a part with neither is not drawn.
            Ref<Texture> texture = part.texture ? part.texture : graphic.texture();
            if (!texture || ClipIsEmpty(item.clip, part.bounds)) continue;
            m_Pieces.push_back({&graphic, &part, std::move(texture), graphic.maskTexture(), &*graphic.material(), 0});
        }
    }
}

// Suppose A and C use one texture, B another, and B overlaps A. If C lies apart, the depths are 0,
// 1 and 0, so the order A, C, B needs two batches. If C overlaps B, its depth is 2 and three
// batches are needed.
void CanvasRenderer::BuildBatches(CanvasCache& cache) {
    ++UiStats::current().batchesBuilt;
    CollectPieces();
    // A piece sinks to the earliest batch that keeps everything it overlaps drawn before it: the depth is how
    // many changes of texture or material lie under it.
    for (size_t i = 0; i < m_Pieces.size(); ++i) {
        Piece& piece = m_Pieces[i];
        // Compares each piece with all earlier ones, so the cost grows with the square of the
        // piece count; it is paid only when the canvas changed.
        for (size_t j = 0; j < i; ++j) {
            const Piece& below = m_Pieces[j];
            if (!Overlaps(piece.part->bounds, below.part->bounds)) continue;
            const bool same = Batches(below, piece);
            piece.depth = std::max(piece.depth, below.depth + (same ? 0 : 1));
        }
    }
    m_Order.resize(m_Pieces.size());
    std::iota(m_Order.begin(), m_Order.end(), 0);
    // Depth comes first to keep overlaps right, then the pointers bring equal state together;
    // their own order means nothing. The index comes last so that pieces alike in all else keep
    // their drawing order.
    auto key = [&](int i) {
        const Piece& piece = m_Pieces[static_cast<size_t>(i)];
        return std::make_tuple(piece.depth, static_cast<const void*>(piece.texture.get()),
                               static_cast<const void*>(piece.mask.get()), piece.material, i);
    };
    std::sort(m_Order.begin(), m_Order.end(), [&](int a, int b) { return key(a) < key(b); });

    cache.batches.clear();
    cache.vertices.clear();
    for (int i : m_Order) {
        const Piece& piece = m_Pieces[static_cast<size_t>(i)];
        // Depth is not compared, so a batch may run on from one depth into the next when texture,
        // mask and material stay the same.
        if (cache.batches.empty() || cache.batches.back().texture != piece.texture ||
            cache.batches.back().mask != piece.mask || cache.batches.back().material != piece.material)
            cache.batches.push_back(
                {piece.texture, piece.mask, piece.material, static_cast<int>(cache.vertices.size()), 0});
        // Vertices are copied in sorted order, which makes each batch one unbroken range of the
        // buffer.
        const auto first = piece.graphic->vertices().begin() + piece.part->first;
        cache.vertices.insert(cache.vertices.end(), first, first + piece.part->count);
        cache.batches.back().count += piece.part->count;
    }
}

void CanvasRenderer::Upload(CanvasCache& cache) {
    // The vertex array remembers the attribute layout and its buffer, so this setup runs once per
    // cache. The attribute numbers must match the locations in kVertex.
    if (!cache.vao) {
        glGenVertexArrays(1, &cache.vao);
        glGenBuffers(1, &cache.buffer);
        glBindVertexArray(cache.vao);
        glBindBuffer(GL_ARRAY_BUFFER, cache.buffer);
        const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, uv)));
        glEnableVertexAttribArray(2);
        // Colours are bytes, normalised on the way in: 255 reaches the shader as 1.0.
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<void*>(offsetof(UiVertex, color)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, clip)));
        glEnableVertexAttribArray(4);
        glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, local)));
        glEnableVertexAttribArray(5);
        glVertexAttribPointer(5, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, maskUv)));
        glEnableVertexAttribArray(6);
        glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(UiVertex, maskBounds)));
    }
    glBindVertexArray(cache.vao);
    glBindBuffer(GL_ARRAY_BUFFER, cache.buffer);
    // Replaces the whole buffer, so its size follows the vertex count up or down.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(cache.vertices.size() * sizeof(UiVertex)),
                 cache.vertices.data(), GL_DYNAMIC_DRAW);
}

void CanvasRenderer::DrawCanvas(const CanvasCache& cache, Vector2Int size) {
    if (cache.batches.empty()) return;
    glBindVertexArray(cache.vao);
    glActiveTexture(GL_TEXTURE0);
    UiStats& stats = UiStats::current();
    for (const Batch& batch : cache.batches) {
        ShaderProgram* program = ProgramFor(*batch.material);
        // A material without a usable program loses only its own batches; the rest of the canvas
        // still draws.
        if (!program) continue;
        program->Use();
        program->Set("u_Screen", Vector2(size));
        program->Set("u_Texture", 0);
        program->Set("u_Mask", 1);
        program->Set("u_Masked", batch.mask ? 1 : 0);
        SetMaterialUniforms(*program, *batch.material);
        // The mask goes to unit 1, and unit 0 is made active again so that the batch's own texture
        // binds where u_Texture looks.
        if (batch.mask) {
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, batch.mask->Handle());
            glActiveTexture(GL_TEXTURE0);
        }
        glBindTexture(GL_TEXTURE_2D, batch.texture->Handle());
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
        ++stats.drawCalls;
        stats.triangles += batch.count / 3;
    }
}

// Uniforms keep their values in the program between draws, so each one is set for every batch;
// otherwise a batch would inherit the offset or window of the one before.
void CanvasRenderer::SetMaterialUniforms(ShaderProgram& program, const UiMaterial& material) {
    // Values a material leaves out take their neutral defaults: no tint, no offset, the whole graphic shown.
    const Color tint = material.GetColor("_Color");
    program.Set("_Color", Vector4(tint.r, tint.g, tint.b, tint.a));
    program.Set("_OffsetX", material.GetFloat("_OffsetX", 0));
    program.Set("_MinX", material.GetFloat("_MinX", 0));
    program.Set("_MaxX", material.GetFloat("_MaxX", 1));
    program.Set("_MinY", material.GetFloat("_MinY", 0));
    program.Set("_MaxY", material.GetFloat("_MaxY", 1));
    // Only a material that keeps a window cuts: text, shadows and particles may reach past their rectangles.
    const bool windowed = material.HasFloat("_MinX") || material.HasFloat("_MaxX") || material.HasFloat("_MinY") ||
                          material.HasFloat("_MaxY");
    // One bound is enough to switch the window on, with defaults for the others: a material with
    // only _MaxX at 0.5 drops fragments whose local x is above 0.5 or below 0, and those whose
    // local y leaves 0 to 1.
    program.Set("u_Windowed", windowed ? 1 : 0);
    for (const auto& [name, value] : material.floats()) program.Set(name, value);
}

// Builds each shader on first use and caches it by name. A null result is stored too, so an
// unknown name is logged once and not on every draw.
ShaderProgram* CanvasRenderer::ProgramFor(const UiMaterial& material) {
    auto found = m_Programs.find(material.shader());
    if (found != m_Programs.end()) return found->second.get();
    Ref<ShaderProgram> program;
    if (material.shader() == "UI/Default")
        program = ShaderProgram::Build("UI/Default", "", kVertex, kFragment);
    else if (material.shader() == "UI/Greyscale")
        program = ShaderProgram::Build("UI/Greyscale", "#define GREYSCALE\n", kVertex, kFragment);
    else
        Log::Error("#UI# no canvas shader '{}'", material.shader());
    m_Programs.emplace(material.shader(), program);
    return program.get();
}

// Frees the GL objects of canvases missing from this frame's list. One that is disabled and later
// returns gets a new cache and is built again.
void CanvasRenderer::ForgetUnseen() {
    for (auto it = m_Caches.begin(); it != m_Caches.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        if (it->second.buffer) glDeleteBuffers(1, &it->second.buffer);
        if (it->second.vao) glDeleteVertexArrays(1, &it->second.vao);
        it = m_Caches.erase(it);
    }
}

}  // namespace Engine
