/*
 * Finds device fonts for characters the system font cannot show. A text is decoded, widened to
 * both letter cases and stripped of what is already showable; the rest is passed from one
 * preferred font file to the next, each taking what it covers and handing on the remainder. Fonts
 * that help become fall-backs of the system font, and what is left at the end is remembered so
 * that later requests skip it.
 */
#include "framework/gui/localization/SystemFontManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/text/Unicode.h"

namespace Tarnwick::Core {

void Describe(Engine::EnumType<TextureSize>& type) {
    KELVO_ENUM_VALUES(type, TextureSize, pixels64, pixels128, pixels256, pixels512, pixels1024, pixels2048);
}

namespace {

char32_t ToLower(char32_t c) {
    // Capitals in these Latin, Greek and Cyrillic blocks lie 0x20 below their small letters:
    // U+0410 gives U+0430. U+00D7 is the multiplication sign and U+03A2 is unassigned, so both
    // stay as they are.
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3AB && c != 0x3A2) ||
        (c >= 0x410 && c <= 0x42F))
        return c + 0x20;
    // This Cyrillic row lies 0x50 below its small letters: U+0401 gives U+0451.
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    return c;
}

std::string CodePointList(std::u32string_view characters) {
    std::string list;
    for (char32_t c : characters)
        list += c <= 0xFFFF ? fmt::format("U+{:04X} ", static_cast<uint32_t>(c))
                            : fmt::format("U+{:08X} ", static_cast<uint32_t>(c));
    return list;
}

}  // namespace

SystemFontManager::SystemFontManager(Engine::Ref<Engine::Font> systemFont, int samplingPointSize, int atlasPadding,
                                     TextureSize textureSize, std::vector<std::string> fontsLocations)
    : m_FontsLocations(std::move(fontsLocations)),
      m_SystemFont(std::move(systemFont)),
      m_SamplingPointSize(samplingPointSize),
      m_AtlasPadding(atlasPadding),
      m_TextureSize(textureSize) {
    // The system font must be set, as it is used here at once. Its fall-back list belongs to this
    // manager from now on.
    m_SystemFont->fallbacks().clear();
    InitPriorityPaths();
}

void SystemFontManager::InitPriorityPaths() {
    m_FontsPriority = {"Roboto-Regular.ttf",    "NotoSansCJK-Regular.ttc",        "NotoNaskhArabic-Regular.ttf",
                       "NotoNaskh-Regular.ttf", "NotoSansDevanagari-Regular.otf", "NotoSansDevanagari-Regular.ttf",
                       "DroidSans.ttf",         "NotoSansJP-Regular.otf",         "NotoSansHans-Regular.otf"};
}

std::u32string SystemFontManager::GetFilteredText(std::string_view input) const {
    std::u32string kept;
    // Names and chat reach this code: a malformed sequence is dropped, never looked up in a font.
    for (char32_t c : Engine::Unicode::Decode(input))
        if (c != Engine::Unicode::Replacement && !m_MissingChars.contains(c)) kept.push_back(c);
    std::u32string both;
    for (char32_t c : kept) both.push_back(ToLower(c));
    for (char32_t c : kept) both.push_back(Engine::Unicode::ToUpper(c));
    std::u32string requested;
    // Drops control characters such as tab and line feed, and keeps the first of each duplicate:
    // "Aa" becomes "aaAA" and then "aA".
    for (char32_t c : both)
        if (c > 30 && requested.find(c) == std::u32string::npos) requested.push_back(c);
    return requested;
}

bool SystemFontManager::HasCharacter(char32_t c) const {
    if (m_SystemFont->HasCharacter(c)) return true;
    // A device font counts only for the characters it was asked to serve, so the order of preference decides.
    return std::ranges::any_of(m_LoadedFonts, [c](const auto& entry) {
        return entry.second.tmpFontAsset && entry.second.characters.find(c) != std::u32string::npos;
    });
}

std::u32string SystemFontManager::GetMissingChars(std::u32string_view requested) const {
    std::u32string missing;
    for (char32_t c : requested)
        if (!HasCharacter(c)) missing.push_back(c);
    return missing;
}

void SystemFontManager::PreloadText(std::string_view text) {
    const std::u32string missing = GetMissingChars(GetFilteredText(text));
    if (missing.empty()) return;
    Engine::Log::Info("Preloading \"{}\" .", Engine::Unicode::Encode(missing));
    std::u32string remaining = missing;
    std::u32string lastMissing;
    // Each font sees only what the earlier ones lacked, so the list order decides which font
    // serves a character several of them have.
    for (const std::string& name : m_FontsPriority) {
        auto path = std::ranges::find_if(
            m_FontsLocations, [&](const std::string& location) { return location.find(name) != std::string::npos; });
        if (path == m_FontsLocations.end()) {
            Engine::Log::Warning("Font {} not found in system fonts.", name);
            continue;
        }
        lastMissing = LoadFont(*path, remaining);
        if (lastMissing.empty()) return;
        remaining = lastMissing;
    }
    // Stays empty when none of the preferred files exists on the device; nothing is remembered
    // then, and the next request searches again.
    if (!lastMissing.empty()) RememberMissing(lastMissing);
}

void SystemFontManager::RememberMissing(std::u32string_view missing) {
    m_MissingChars.insert(missing.begin(), missing.end());
    Engine::Log::Error("Characters: \n{} \nwere not found in any system fonts", CodePointList(missing));
}

std::u32string SystemFontManager::LoadFont(const std::string& path, std::u32string_view requested) {
    // The record is created even if loading fails; without a font in it, HasCharacter passes over
    // it.
    LoadedFont& record = m_LoadedFonts[path];
    Engine::Ref<Engine::Font> font = Engine::Font::Load(path);
    if (!font) {
        Engine::Log::Error("Can not load font: {}", path);
        return std::u32string(requested);
    }
    std::u32string missing;
    std::u32string found;
    // Splits the request by coverage: for "ab" and a font with only "a", "a" is found and "b" is
    // returned for the next font.
    for (char32_t c : requested) (font->HasCharacter(c) ? found : missing).push_back(c);
    if (found.empty()) return missing;
    // The engine draws a glyph from its face when it is first shown, so the device font stays open.
    if (!record.tmpFontAsset) {
        // The first font opened for a path is kept and hooked in once; later calls use their fresh
        // copy just to test coverage. Characters left from before an unload are cleared, since the
        // new font was not asked for them.
        record.tmpFontAsset = font;
        record.characters.clear();
        m_SystemFont->fallbacks().push_back(font);
    }
    record.tmpFontAsset->AddCharacters(found);
    record.characters += found;
    return missing;
}

void SystemFontManager::UnloadFonts() {
    Engine::Log::Info("Unload fonts");
    // The records keep their paths and characters, but an empty font makes HasCharacter ignore
    // them, so the next preload opens the files again.
    for (auto& [path, record] : m_LoadedFonts) record.tmpFontAsset = {};
    m_SystemFont->fallbacks().clear();
}

}  // namespace Tarnwick::Core
