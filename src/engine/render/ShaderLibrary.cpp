/*
 * Turns a request for a surface, sky or post program into a 64-bit key and compiles only when that
 * key is not in the map yet. The entry points meet in `Cached`, which stores the result and, on
 * success, a text line that names the variant. `Remembered` joins those lines, and `Build` parses
 * such a text and goes through the same entry points, so that compiling can happen ahead of the
 * first draw. A first request compiles through `ShaderProgram::Build` and so needs a current GL
 * context.
 */
#include "engine/render/ShaderLibrary.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

namespace Engine {

namespace {

const char* const kSurfaceVertex =
#include "engine/render/shaders/Surface.vert.glsl"
    ;
const char* const kSurfaceFragment =
#include "engine/render/shaders/Surface.frag.glsl"
    ;
const char* const kShadowFragment =
#include "engine/render/shaders/Shadow.frag.glsl"
    ;
const char* const kSky =
#include "engine/render/shaders/Sky.glsl"
    ;
const char* const kPost =
#include "engine/render/shaders/Post.glsl"
    ;

// One FNV-1a step per byte, then a closing 0xff, a byte UTF-8 text never holds. It marks where a
// text ends, so that mixing "ab" then "c" feeds other bytes than "a" then "bc".
uint64_t Mix(uint64_t hash, std::string_view text) {
    for (char c : text) hash = (hash ^ static_cast<uint8_t>(c)) * 1099511628211ull;
    return (hash ^ 0xff) * 1099511628211ull;
}

/// The defines a shader name stands for; keywords add their own.
std::string ShaderDefines(std::string_view shader) {
    if (shader == "Unlit") return "#define UNLIT\n";
    if (shader == "Transparent") return "#define UNLIT\n#define ALPHA_BLEND\n";
    if (shader == "Additive") return "#define UNLIT\n#define ADDITIVE\n";
    if (shader == "Zone") return "#define UNLIT\n#define ADDITIVE\n#define ZONE\n";
    if (shader == "Dissolve") return "#define DISSOLVE\n";
    if (shader == "Outline") return "#define OUTLINE\n";
    if (shader == "RimTransparent") return "#define RIM_ALPHA\n#define ALPHA_BLEND\n";
    if (shader == "Bubble") return "#define BUBBLE\n#define ALPHA_BLEND\n";
    if (shader == "Lit") return "";
    // Gives a marker rather than logging, because callers react differently: `ForSurface` logs and
    // still builds, `Build` skips the line.
    return "#define UNKNOWN\n";
}

std::string VariantDefines(const Material& material, uint32_t flags) {
    std::string defines = ShaderDefines(material.shader());
    if (flags & ShaderLibrary::Skinned) defines += "#define SKINNED\n";
    if (flags & ShaderLibrary::Textured) defines += "#define TEXTURED\n";
    if (flags & ShaderLibrary::Shadows) defines += "#define SHADOWS\n";
    if (flags & ShaderLibrary::Probes) defines += "#define PROBES\n";
    if (flags & ShaderLibrary::LightMapped) defines += "#define LIGHTMAP\n";
    if (flags & ShaderLibrary::Reflective) defines += "#define REFLECTIVE\n";
    if (flags & ShaderLibrary::LowDetail) defines += "#define LOW_DETAIL\n";
    // The count sits above the flag bits: 515 is Skinned + Textured + (2 << 8), and 515 >> 8 gives
    // 2 lights. Low detail wins over a count.
    if (uint32_t lights = flags >> ShaderLibrary::kPointLightShift; lights > 0 && !(flags & ShaderLibrary::LowDetail))
        defines += "#define POINT_LIGHTS " + std::to_string(lights) + "\n";
    if (material.IsKeywordEnabled("ENABLE_DISSOLVE")) defines += "#define DISSOLVE\n";
    return defines;
}

}  // namespace

// `line` and `build` run before this returns, so they may capture the caller's locals by
// reference. The raw pointer stays good while the library lives: entries are not erased, and a
// rehash does not move the program a `Ref` points to.
ShaderProgram* ShaderLibrary::Cached(uint64_t key, auto line, auto build) {
    auto found = m_Programs.find(key);
    if (found != m_Programs.end()) return found->second.get();
    // A variant that fails is kept as empty, so its error is logged once and not every frame.
    Ref<ShaderProgram> program = build();
    ShaderProgram* raw = program.get();
    if (raw) m_Built.push_back(line());
    m_Programs.emplace(key, std::move(program));
    return raw;
}

ShaderProgram* ShaderLibrary::ForSurface(const Material& material, uint32_t flags) {
    // Depth-only drawing needs nothing but skinning, so the other bits are dropped before the key
    // is made: 11 (Skinned, Textured, ShadowPass) becomes 9 and shares its entry with a plain 9.
    if (flags & ShadowPass) flags &= ShadowPass | Skinned;
    uint64_t key = Mix(14695981039346656037ull, material.shader());
    key = (key ^ flags) * 1099511628211ull;
    // Only keywords that change the code make a variant of their own.
    const bool dissolve = !(flags & ShadowPass) && material.IsKeywordEnabled("ENABLE_DISSOLVE");
    if (dissolve) key = Mix(key, "ENABLE_DISSOLVE");
    // `Build` reads this format back as four words, so the two have to change together. Shader
    // names must hold no spaces for that.
    auto line = [&] { return fmt::format("surface {} {} {}", material.shader(), flags, dissolve ? 1 : 0); };
    return Cached(key, line, [&] {
        if (ShaderDefines(material.shader()).starts_with("#define UNKNOWN"))
            Log::Error("#Render# material '{}' asks for an unknown shader '{}'; it is drawn lit", material.name,
                       material.shader());
        std::string defines = VariantDefines(material, flags);
        // Replaces the material's defines altogether, so a caster's code does not depend on its
        // shader or keywords.
        if (flags & ShadowPass) {
            defines = (flags & Skinned) ? "#define SHADOW_CASTER\n#define SKINNED\n" : "#define SHADOW_CASTER\n";
            return ShaderProgram::Build("ShadowCaster", defines, kSurfaceVertex, kShadowFragment);
        }
        return ShaderProgram::Build(material.shader(), defines, kSurfaceVertex, kSurfaceFragment);
    });
}

ShaderProgram* ShaderLibrary::Sky() {
    // Sky uses a fixed key, while post keys are hashed from the seed 2 and surface keys from the
    // FNV offset, as all share one map. One source serves both stages: the VERTEX define put
    // before it picks the vertex half.
    return Cached(
        1, [] { return std::string("sky"); },
        [] { return ShaderProgram::Build("Sky", "", std::string("#define VERTEX\n") + kSky, kSky); });
}

ShaderProgram* ShaderLibrary::Post(std::string_view kind) {
    return Cached(
        Mix(2, kind), [&] { return fmt::format("post {}", kind); },
        [&] {
            std::string defines = kind.empty() ? "" : "#define " + std::string(kind) + "\n";
            return ShaderProgram::Build("Post", defines, "#define VERTEX\n" + std::string(kPost), kPost);
        });
}

std::string ShaderLibrary::Remembered() const {
    std::string text;
    for (const std::string& line : m_Built) text += line + "\n";
    return text;
}

namespace {

// Runs of spaces count as one and trailing spaces add no word, so "surface Lit  3 0 " gives four
// words. The views point into `line`, whose text has to outlive them.
std::vector<std::string_view> LineWords(std::string_view line) {
    std::vector<std::string_view> words;
    while (!line.empty()) {
        const size_t start = line.find_first_not_of(' ');
        if (start == std::string_view::npos) break;
        const size_t end = line.find(' ', start);
        words.push_back(line.substr(start, end == std::string_view::npos ? end : end - start));
        line = end == std::string_view::npos ? std::string_view() : line.substr(end);
    }
    return words;
}

// Accepts a decimal number only when it fills the whole text: "12" gives 12, while "12x", "-1", an
// empty text and a value above 32 bits give none.
std::optional<uint32_t> FlagsNumber(std::string_view text) {
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// What the post passes build; other names are no program of this build.
constexpr std::string_view kPostKinds[] = {"", "BRIGHT", "BLUR", "GLOW", "LENS_WARP", "LENS_WARP_GLOW"};

/// The flags and point-light count a variant can have; anything above is no variant of this build.
constexpr uint32_t kAllFlags = ((ShaderLibrary::LowDetail << 1) - 1) | (4u << ShaderLibrary::kPointLightShift);

}  // namespace

int ShaderLibrary::Build(std::string_view remembered) {
    const size_t before = m_Programs.size();
    size_t lines = 0;
    while (!remembered.empty() && lines < kMostRemembered) {
        const size_t end = remembered.find('\n');
        const std::vector<std::string_view> words = LineWords(remembered.substr(0, end));
        // Moves on before any `continue` below, so that a skipped line cannot hold the loop in
        // place.
        remembered = end == std::string_view::npos ? std::string_view() : remembered.substr(end + 1);
        if (words.empty()) continue;
        // Lines that are skipped further down count as well, which bounds the work on a long text
        // of unknown lines; blank ones do not.
        ++lines;
        if (words[0] == "sky" && words.size() == 1) {
            Sky();
        } else if (words[0] == "post" && words.size() <= 2) {
            const std::string_view kind = words.size() == 2 ? words[1] : "";
            if (std::find(std::begin(kPostKinds), std::end(kPostKinds), kind) != std::end(kPostKinds)) Post(kind);
        } else if (words[0] == "surface" && words.size() == 4) {
            const std::optional<uint32_t> flags = FlagsNumber(words[2]);
            const std::optional<uint32_t> dissolve = FlagsNumber(words[3]);
            if (!flags || (*flags & ~kAllFlags) || !dissolve || *dissolve > 1) continue;
            if (ShaderDefines(words[1]).starts_with("#define UNKNOWN")) continue;
            // A temporary is enough: `ForSurface` takes the shader name and keyword from it, and
            // the cached program keeps no link to it.
            Material material{std::string(words[1])};
            if (*dissolve) material.EnableKeyword("ENABLE_DISSOLVE");
            ForSurface(material, *flags);
        }
    }
    // Counts the new map entries, so a line whose variant is already there adds nothing.
    return static_cast<int>(m_Programs.size() - before);
}

}  // namespace Engine
