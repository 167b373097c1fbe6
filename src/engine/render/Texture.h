#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <vector>

namespace Engine {

enum class TextureWrap : uint8_t { Repeat, Clamp };

class RenderTexture;

/// A 2D picture on the GPU, from RGBA8 pixels with the top row first, or a view of what a render target's colour
/// holds.
class Texture : public Object {
public:
    Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture() override;

    /// False, with an error line, when the pixel count does not match the size. Without mipmaps it is read with
    /// one bilinear lookup, which a software rasteriser does at a fraction of the cost of a trilinear one.
    bool SetPixels(int width, int height, const std::vector<uint8_t>& rgba, TextureWrap wrap = TextureWrap::Repeat,
                   bool mipmaps = true);
    /// Copies what a framebuffer holds into RGB storage on the GPU, turned over so that its top row comes first
    /// like pixels given by `SetPixels`. Sizes below 1 are taken as 1.
    bool CopyFramebuffer(unsigned framebuffer, Vector2Int size);
    /// Shows the target's colour with its alpha as it is drawn, with no copy: the view follows the target's storage
    /// when it is resized, and keeps the target alive.
    static Ref<Texture> ViewOf(Ref<RenderTexture> target);
    unsigned Handle() const;
    Vector2Int Size() const;
    /// A target's rows come bottom first, as it was drawn; pixels given by `SetPixels` come top first.
    bool bottomRowFirst() const { return static_cast<bool>(m_View); }

private:
    Ref<RenderTexture> m_View;
    unsigned m_Handle = 0;
    void* m_Context = nullptr;
    Vector2Int m_Size{0, 0};
};

/// An off-screen target: a colour texture and a depth texture that can be read afterwards. Resizing keeps the
/// object and replaces its storage.
class RenderTexture : public Object {
public:
    RenderTexture() = default;
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;
    ~RenderTexture() override;

    /// Sizes below 1 are taken as 1. `withDepth` false makes a colour-only target for post effects.
    bool Resize(Vector2Int size, bool withDepth = true);
    Vector2Int Size() const { return m_Size; }
    unsigned Framebuffer() const { return m_Framebuffer; }
    unsigned ColorTexture() const { return m_Color; }
    unsigned DepthTexture() const { return m_Depth; }
    void Bind() const;

private:
    void Release();

    unsigned m_Framebuffer = 0, m_Color = 0, m_Depth = 0;
    void* m_Context = nullptr;
    Vector2Int m_Size{0, 0};
};

}  // namespace Engine
