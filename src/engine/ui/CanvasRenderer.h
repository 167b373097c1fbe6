#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasItems.h"
#include "engine/ui/UiMesh.h"

namespace Engine {

class Canvas;
class FrameSignature;
struct GraphicPart;
class ShaderProgram;
class Texture;
class UiMaterial;

/// Draws every canvas over what is in the framebuffer, canvases in their order. Each canvas keeps one vertex
/// buffer; its graphics' parts are grouped into batches of one texture and material, moved forward past parts they
/// do not overlap, so a screen of atlas sprites and text costs a few draw calls. A frame in which nothing
/// changed sorts and uploads nothing. Needs a current GLES 3 context.
class CanvasRenderer : public Object {
public:
    CanvasRenderer() = default;
    CanvasRenderer(const CanvasRenderer&) = delete;
    CanvasRenderer& operator=(const CanvasRenderer&) = delete;
    ~CanvasRenderer() override;

    /// Lays out what is dirty and draws all canvases into `framebuffer`, of `size` pixels.
    void Render(Vector2Int size, unsigned framebuffer = 0) {
        Prepare(size);
        Draw(size, framebuffer);
    }
    /// Lays out what is dirty and brings every canvas's batches and the glyph pages up to date.
    void Prepare(Vector2Int size);
    /// Signs what `Draw` would draw now: each batch's textures and material values, and whether any canvas
    /// changed since the last signature.
    void Sign(FrameSignature& signature, Vector2Int size);
    /// Draws the prepared canvases.
    void Draw(Vector2Int size, unsigned framebuffer = 0);

private:
    struct Batch {
        Ref<Texture> texture;
        Ref<Texture> mask;
        const UiMaterial* material;
        int first;
        int count;
    };
    /// One part of a graphic to draw, and how many changes of texture or material must come before it.
    struct Piece {
        const Graphic* graphic;
        const GraphicPart* part;
        Ref<Texture> texture;
        Ref<Texture> mask;
        const UiMaterial* material;
        int depth;
    };
    /// Whether two pieces can share a draw call.
    static bool Batches(const Piece& a, const Piece& b) {
        return a.texture == b.texture && a.mask == b.mask && a.material == b.material;
    }
    struct CanvasCache {
        std::vector<Graphic*> graphics;
        std::vector<Batch> batches;
        std::vector<UiVertex> vertices;
        unsigned buffer = 0;
        unsigned vao = 0;
        bool seen = false;
    };

    bool Prepare(Canvas& canvas, CanvasCache& cache);
    void CollectPieces();
    void BuildBatches(CanvasCache& cache);
    void Upload(CanvasCache& cache);
    void DrawCanvas(const CanvasCache& cache, Vector2Int size);
    ShaderProgram* ProgramFor(const UiMaterial& material);
    static void SetMaterialUniforms(ShaderProgram& program, const UiMaterial& material);
    void ForgetUnseen();

    std::map<const Canvas*, CanvasCache> m_Caches;
    std::map<std::string, Ref<ShaderProgram>, std::less<>> m_Programs;
    std::vector<Canvas*> m_Canvases;
    std::vector<CanvasItem> m_Items;
    std::vector<Piece> m_Pieces;
    std::vector<int> m_Order;
    /// Counts the preparations that changed some canvas's batches.
    uint64_t m_Changes = 0;
};

}  // namespace Engine
