#include "game/start/gallery/WindowPage.h"

// The gallery's pages of the crate windows, reached as the shop's crate records open them: the hero crate's free
// crate is caught shaking before it bursts, the starter crate's after its reveal.
namespace Kelvo {

namespace {

constexpr const char* kInfo = "crates info HeroCrate\nwait CrateInfoDialog\npass 1s\n";

const WindowPageRegistration g_CratePages[] = {
    {"window-crate-info", "windows-shop", kInfo},
    {"window-crate-info-chances", "windows-shop", std::string(kInfo) + "tap \"SHOW CHANCES\"\npass 1s\n"},
    {"window-crate-find-currency", "windows-shop",
     "crates info ItemCrate\nwait CrateInfoDialog\npass 1s\ntap \"OPEN 1\"\nwait FindCurrencyDialog\npass 1s\n"},
    {"window-crate-open-shaking", "windows-shop",
     std::string(kInfo) + "tap \"OPEN FREE\"\nwait CrateOpenDialog\npass 0.3s\n---\npass 4s\n"},
    {"window-crate-open", "windows-shop",
     "crates info TutorialCrate\nwait CrateInfoDialog\npass 1s\ntap \"OPEN FREE\"\nwait CrateOpenDialog\npass 5s\n"},
};

}  // namespace

}  // namespace Kelvo
