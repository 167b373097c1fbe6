#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"

namespace Tarnwick::Core {

/// Atlas width and height, in pixels, of the font assets made from device fonts.
enum class TextureSize {
    pixels64 = 64,
    pixels128 = 128,
    pixels256 = 256,
    pixels512 = 512,
    pixels1024 = 1024,
    pixels2048 = 2048,
};
void Describe(Engine::EnumType<TextureSize>& type);

/// A device font file opened for the system font, the font made from it (none before its first use and after an
/// unload) and the characters it was asked to serve.
struct LoadedFont {
    Engine::Ref<Engine::Font> tmpFontAsset;
    std::u32string characters;
};

/// Makes characters that no game font has showable: what the system font lacks is looked up in the device's own
/// font files, in a fixed order of preference, and each file that helps hangs behind the system font as a
/// fall-back. Characters that no device font has are remembered and never requested again. Main loop only.
class SystemFontManager {
public:
    SystemFontManager(Engine::Ref<Engine::Font> systemFont, int samplingPointSize, int atlasPadding,
                      TextureSize textureSize,
                      std::vector<std::string> fontsLocations = Engine::FontLibrary::SystemFontFiles());

    /// Makes every character of the text (in both letter cases) showable where a device font has it.
    void PreloadText(std::string_view text);
    /// Lets go of every device font; the system font keeps no fall-backs. Known-missing characters stay known.
    void UnloadFonts();

    const std::vector<std::string>& fontsPriority() const { return m_FontsPriority; }
    int samplingPointSize() const { return m_SamplingPointSize; }
    int atlasPadding() const { return m_AtlasPadding; }
    TextureSize textureSize() const { return m_TextureSize; }

private:
    void InitPriorityPaths();
    std::u32string GetFilteredText(std::string_view input) const;
    bool HasCharacter(char32_t c) const;
    std::u32string GetMissingChars(std::u32string_view requested) const;
    std::u32string LoadFont(const std::string& path, std::u32string_view requested);
    void RememberMissing(std::u32string_view missing);

    std::vector<std::string> m_FontsLocations;
    std::map<std::string, LoadedFont> m_LoadedFonts;
    Engine::Ref<Engine::Font> m_SystemFont;
    std::vector<std::string> m_FontsPriority;
    int m_SamplingPointSize;
    int m_AtlasPadding;
    TextureSize m_TextureSize;
    std::set<char32_t> m_MissingChars;
};

}  // namespace Tarnwick::Core
