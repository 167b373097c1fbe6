#pragma once
#include <string>
#include <vector>

#include "engine/text/Font.h"

namespace Engine {

/// Finds fonts by resource path in the content folder ("Fonts/Play-Regular") or as files of the system, keeps
/// each open once, and gives the default face of texts that name none: Play, with its bold and Noto faces as
/// fall-backs, until the game sets its own. A game that manages its fonts (languages with fonts of their own,
/// device fonts for names) sets its base font as the default and puts its system font in the global fall-backs,
/// so that what it hangs behind them reaches every text.
class FontLibrary {
public:
    static void SetContentRoot(std::string folder);
    /// A font by resource path (tried with .ttf, .otf and .ttc under the content folder), or by file path. A
    /// missing one is an error line and none.
    static Ref<Font> Get(const std::string& name);
    /// The default face, or none when it is not installed.
    static Ref<Font> Default();
    /// Makes `font` the face of texts that name none; none brings back the built-in default. Texts laid out
    /// before keep their face until they change.
    static void SetDefault(Ref<Font> font);
    /// Searched for a character after a font's own fall-backs, each with its own fall-backs; empty at first.
    static std::vector<Ref<Font>>& globalFallbacks();
    /// The faces tried after a font's own, in order. Fonts loaded here start with them; editable.
    static std::vector<Ref<Font>>& defaultFallbacks();
    /// Paths of every font file of the system.
    static std::vector<std::string> SystemFontFiles();
    /// The system font file whose name is `fileName`, or empty.
    static std::string FindSystemFont(const std::string& fileName);
};

}  // namespace Engine
