#pragma once

namespace Engine {

class ShaderLibrary;

/// Builds the graphics driver's own shaders that the first screens would otherwise wait for. A software
/// rasteriser compiles the code that makes a texture's mipmaps the first time it makes them, once for each kind
/// of size (sides that are powers of two or not); the first pictures and glyph pages to load paid for it.
void WarmUpDriverShaders();

/// Builds the programs that the last run kept in the data folder (`RememberPrograms`), so that a mission's first
/// frame does not compile the surfaces it draws. How many it built; an unreadable file builds none.
int WarmUpRememberedPrograms(ShaderLibrary& shaders);
/// Keeps the list of the programs built in this run in the data folder for the next start.
void RememberPrograms(const ShaderLibrary& shaders);

}  // namespace Engine
