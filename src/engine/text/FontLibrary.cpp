/*
 * Turns font names into loaded fonts and keeps them in one registry that lives as long as the
 * program. `Get` tries the content folder, then the name as a file path, then the system's font
 * files, and hands what it finds to `Open`, which loads a path once and answers from the map
 * afterwards. The system list, the fall-backs and the default face are built on first use, each
 * behind its own flag. The registry takes no lock, so calls from several threads must not overlap.
 */
#include "engine/text/FontLibrary.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/core/Log.h"

namespace Engine {

namespace {
namespace fs = std::filesystem;

constexpr const char* SystemFontFolder = "/usr/share/fonts";
constexpr const char* DefaultFace = "Play-Regular.ttf";
constexpr const char* DefaultBold = "Play-Bold.ttf";
/// Latin, Greek and Cyrillic first, then the scripts the game's players write most.
constexpr const char* FallbackFaces[] = {"NotoSans-Regular.ttf",           "NotoSansCJK-Regular.ttc",
                                         "NotoSansArabic-Regular.ttf",     "NotoSansHebrew-Regular.ttf",
                                         "NotoSansDevanagari-Regular.ttf", "NotoSansThai-Regular.ttf",
                                         "NotoSansArmenian-Regular.ttf",   "NotoSansGeorgian-Regular.ttf"};

struct Registry {
    std::string contentRoot = "content";
    std::map<std::string, Ref<Font>> fonts;
    std::vector<Ref<Font>> fallbacks;
    bool fallbacksLoaded = false;
    Ref<Font> defaultFont;
    bool defaultTried = false;
    std::vector<Ref<Font>> globalFallbacks;
    std::vector<std::string> systemFiles;
    bool systemListed = false;
};

Registry& library() {
    static Registry instance;
    return instance;
}

// A failed load is stored as none too, so the same path is not tried again.
Ref<Font> Open(const std::string& path) {
    auto& lib = library();
    auto found = lib.fonts.find(path);
    if (found != lib.fonts.end()) return found->second;
    Ref<Font> font = Font::Load(path);
    // This copies the list, so later edits to the default fall-backs reach only fonts opened after
    // them.
    if (font) font->fallbacks() = FontLibrary::defaultFallbacks();
    lib.fonts[path] = font;
    return font;
}
}  // namespace

void FontLibrary::SetContentRoot(std::string folder) { library().contentRoot = std::move(folder); }

Ref<Font> FontLibrary::Get(const std::string& name) {
    std::error_code error;
    // With the root "content", "Fonts/Play-Regular" is first tried as
    // content/Fonts/Play-Regular.ttf. The empty extension comes last and matches names that
    // already carry their own.
    for (const char* extension : {".ttf", ".otf", ".ttc", ""}) {
        fs::path candidate = fs::path(library().contentRoot) / (name + extension);
        if (fs::is_regular_file(candidate, error)) return Open(candidate.string());
    }
    if (fs::is_regular_file(name, error)) return Open(name);
    // The folder part is dropped, and whole file names are compared, so the name must include its
    // extension to match here.
    std::string system = FindSystemFont(fs::path(name).filename().string());
    if (!system.empty()) return Open(system);
    Log::Error("#Text# No font {}", name);
    return {};
}

std::vector<Ref<Font>>& FontLibrary::defaultFallbacks() {
    auto& lib = library();
    if (!lib.fallbacksLoaded) {
        lib.fallbacksLoaded = true;
        // These faces bypass `Open`, which would ask for this same list while it is still being
        // filled.
        for (const char* face : FallbackFaces) {
            std::string path = FindSystemFont(face);
            if (!path.empty())
                if (Ref<Font> font = Font::Load(path)) lib.fallbacks.push_back(font);
        }
    }
    return lib.fallbacks;
}

Ref<Font> FontLibrary::Default() {
    auto& lib = library();
    if (lib.defaultTried) return lib.defaultFont;
    // Set before the search, so a missing face is reported once and later calls return none
    // without searching.
    lib.defaultTried = true;
    std::string regular = FindSystemFont(DefaultFace), bold = FindSystemFont(DefaultBold);
    if (regular.empty()) {
        Log::Error("#Text# The default font {} is not installed", DefaultFace);
        return {};
    }
    lib.defaultFont = Open(regular);
    if (lib.defaultFont && !bold.empty()) lib.defaultFont->SetBoldFace(Open(bold));
    return lib.defaultFont;
}

void FontLibrary::SetDefault(Ref<Font> font) {
    auto& lib = library();
    // Must be read before the move empties `font`. None clears the flag, so the next `Default`
    // searches again.
    lib.defaultTried = static_cast<bool>(font);
    lib.defaultFont = std::move(font);
}

std::vector<Ref<Font>>& FontLibrary::globalFallbacks() { return library().globalFallbacks; }

std::vector<std::string> FontLibrary::SystemFontFiles() {
    auto& lib = library();
    if (lib.systemListed) return lib.systemFiles;
    lib.systemListed = true;
    std::error_code error;
    for (fs::recursive_directory_iterator it(SystemFontFolder, error), end; !error && it != end; it.increment(error)) {
        std::string extension = it->path().extension().string();
        if (it->is_regular_file(error) && (extension == ".ttf" || extension == ".otf" || extension == ".ttc"))
            lib.systemFiles.push_back(it->path().string());
    }
    // Directory order is unspecified; sorting makes `FindSystemFont` pick the same file when two
    // folders hold the same name.
    std::sort(lib.systemFiles.begin(), lib.systemFiles.end());
    return lib.systemFiles;
}

std::string FontLibrary::FindSystemFont(const std::string& fileName) {
    for (const auto& path : SystemFontFiles())
        if (fs::path(path).filename() == fileName) return path;
    return {};
}

}  // namespace Engine
