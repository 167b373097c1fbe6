/*
 * Answers the font query with the engine library's system font list, unfiltered.
 */
#include "local/phone/fonts/PhoneFonts.h"

#include "engine/text/FontLibrary.h"

namespace Kelvo::Local {

std::vector<std::string> PhoneFonts::FontFiles() const { return Engine::FontLibrary::SystemFontFiles(); }

}  // namespace Kelvo::Local
