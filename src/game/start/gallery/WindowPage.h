#pragma once
#include <string>

#include "engine/drive/Gallery.h"

namespace Kelvo {

/// A gallery page of a window as a player reaches it: the game started on a returning player's account, then a
/// script of scenario steps; the page is the picture of where the script ends. Steps after a line `---` run once
/// the picture is taken, to put back what the script changed on the server (`server up`, `server clear`).
///
/// The account is made once per gallery run, by playing the first minutes as a new player would, and is kept for
/// every later page, so a script that spends or wins something changes what the pages after it show. A page that
/// must change more (move the server's days on, tire every hero) plays on an account of its own, made the same way
/// in a data folder of its own; its steps after `---` still put back what it changed on the server. A step that
/// fails, or an error line that no `allow` of the script covers, fails the page.
class WindowPage {
public:
    /// Where the script starts: at the game modes screen, settled, or at the first frame of the start-up.
    enum class From { Menu, Start };
    /// Whose game the script plays: the account every page shares, or one made for the page alone.
    enum class Account { Shared, Own };

    static Engine::Gallery::Draw Of(std::string name, std::string script, From from = From::Menu,
                                    Account account = Account::Shared);
};

/// Registers a window page at program start, from the file of the feature that shows the window.
struct WindowPageRegistration {
    WindowPageRegistration(std::string name, std::string sheet, std::string script,
                           WindowPage::From from = WindowPage::From::Menu,
                           WindowPage::Account account = WindowPage::Account::Shared);
};

}  // namespace Kelvo
