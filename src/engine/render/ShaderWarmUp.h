#pragma once

namespace Engine {

/// Builds the graphics driver's own shaders that the first screens would otherwise wait for. A software
/// rasteriser compiles the code that makes a texture's mipmaps the first time it makes them, once for each kind
/// of size (sides that are powers of two or not); the first pictures and glyph pages to load paid for it.
void WarmUpDriverShaders();

}  // namespace Engine
