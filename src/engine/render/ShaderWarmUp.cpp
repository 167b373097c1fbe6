#include "engine/render/ShaderWarmUp.h"

#include <cstdint>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/GlContext.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/Texture.h"

namespace Engine {

void WarmUpDriverShaders() {
    if (!GlContext::Current()) return;
    // One small picture of each kind of size: both sides powers of two, neither, and one of each. Other sizes of
    // a kind cost a fiftieth of the first.
    const Vector2Int sizes[] = {{64, 64}, {48, 48}, {64, 48}, {48, 64}};
    for (const Vector2Int size : sizes) {
        const std::vector<uint8_t> pixels(static_cast<size_t>(size.x) * size.y * 4, 255);
        New<Texture>()->SetPixels(size.x, size.y, pixels, TextureWrap::Clamp);
    }
}

namespace {
constexpr const char* kRememberedPrograms = "shader-programs.txt";
}  // namespace

int WarmUpRememberedPrograms(ShaderLibrary& shaders) {
    if (!GlContext::Current()) return 0;
    try {
        return shaders.Build(TextFile::Read(kRememberedPrograms).value_or(""));
    } catch (const FileError& error) {
        Log::Warning("#Render# the programs of the last run cannot be read: {}", error.what());
        return 0;
    }
}

void RememberPrograms(const ShaderLibrary& shaders) {
    const std::string text = shaders.Remembered();
    if (text.empty()) return;
    try {
        TextFile::Write(kRememberedPrograms, text);
    } catch (const FileError& error) {
        Log::Warning("#Render# the programs of this run cannot be kept: {}", error.what());
    }
}

}  // namespace Engine
