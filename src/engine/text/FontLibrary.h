#pragma once
#include <string>
#include <vector>

#include "engine/text/Font.h"

namespace Engine {

/// Finds fonts by resource path in the content folder ("Fonts/Play-Regular") or as files of the system, keeps
/// each open once, and gives the game's default face: Play, with its bold and Noto faces as fall-backs.
class FontLibrary {
public:
    static void SetContentRoot(std::string folder);
    /// A font by resource path (tried with .ttf, .otf and .ttc under the content folder), or by file path. A
    /// missing one is an error line and none.
    static Ref<Font> Get(const std::string& name);
    /// The default face, or none when it is not installed.
    static Ref<Font> Default();
    /// The faces tried after a font's own, in order. Fonts loaded here start with them; editable.
    static std::vector<Ref<Font>>& defaultFallbacks();
    /// Paths of every font file of the system.
    static std::vector<std::string> SystemFontFiles();
    /// The system font file whose name is `fileName`, or empty.
    static std::string FindSystemFont(const std::string& fileName);
};

}  // namespace Engine
