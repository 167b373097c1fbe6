#pragma once
#include <string>

#include "engine/drive/Gallery.h"

namespace Kelvo {

/// A gallery page of a window as a player reaches it: the game started on a returning player's account, then a
/// script of scenario steps; the page is the picture of where the script ends. Steps after a line `---` run once
/// the picture is taken, to put back what the script changed on the server (`server up`, `server clear`).
///
/// The account is made once per gallery run, by playing the first minutes as a new player would, and is kept for
/// every later page, so a script that spends or wins something changes what the pages after it show. A step that
/// fails, or an error line that no `allow` of the script covers, fails the page.
class WindowPage {
public:
    /// Where the script starts: at the game modes screen, settled, or at the first frame of the start-up.
    enum class From { Menu, Start };

    static Engine::Gallery::Draw Of(std::string name, std::string script, From from = From::Menu);
};

/// Registers a window page at program start, from the file of the feature that shows the window.
struct WindowPageRegistration {
    WindowPageRegistration(std::string name, std::string sheet, std::string script,
                           WindowPage::From from = WindowPage::From::Menu);
};

}  // namespace Kelvo
