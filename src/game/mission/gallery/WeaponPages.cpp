#include <string>
#include <utility>

#include "engine/app/Application.h"
#include "engine/drive/ContactSheet.h"
#include "engine/drive/ModelViews.h"
#include "game/start/gallery/WindowPage.h"

// The gallery's pages of the weapons: each hero's gun as its holder sees it in a street fight, beside the gun alone
// on the studio's stand, from its side. A page bears the gun's name.
namespace Kelvo {

namespace {

/// The roster's guns by their holders.
constexpr std::pair<const char*, const char*> kGuns[] = {
    {"Ashe", "AsheSniper"},          {"Bram", "BramLmg"},         {"Brick", "BrickLmg"},
    {"Cinder", "CinderRifle"},       {"Dax", "DaxShotgun"},       {"Frost", "FrostLongshot"},
    {"Gray", "GraySniper"},          {"Hale", "HaleShotgun"},     {"Ivo", "IvoRailgun"},
    {"Juno", "JunoShotgun"},         {"Kara", "KaraShotgun"},     {"Kovi", "KoviRifle"},
    {"Luter", "LuterLmg"},           {"Lyra", "LyraCarbine"},     {"Marlo", "MarloLmg"},
    {"Mira", "MiraCarbine"},         {"Nolan", "NolanRifle"},     {"Orrin", "OrrinRifle"},
    {"Penelope", "PenelopeShotgun"}, {"Quill", "QuillLmg"},       {"Rook", "RookLmg"},
    {"Sable", "SableSniper"},        {"Sol", "SolRifle"},         {"Tarn", "TarnLmg"},
    {"Tess", "TessSniper"},          {"Thorne", "ThorneShotgun"}, {"Vex", "VexLmg"},
    {"Wren", "WrenShotgun"},         {"Zane", "ZaneCarbine"},
};

/// The phone's portrait window, which the first-person view is drawn for.
constexpr int kCellWidth = 540;
/// Every gun on the stand at one scale, the longest filling it, so that a carbine shows shorter than a sniper.
constexpr float kStandSpan = 1.75f;

Engine::Gallery::Draw GunPage(const std::string& holder, const std::string& gun) {
    Engine::Gallery::Draw firstPerson =
        WindowPage::Of("weapon-" + gun, "mission scenes/missions/street01 1 " + holder + "\npass 2s\n");
    return [firstPerson, gun](Engine::Application& app) {
        Engine::WindowImage held = firstPerson(app);
        // The studio starts on a game that has left the mission.
        app.Restart(false);
        Engine::WindowImage stand = Engine::ModelViews::Side(app, "art/models/weapon_" + gun, {1080, 540}, kStandSpan);
        if (held.width == 0 || stand.width == 0) return Engine::WindowImage{};
        // The gun on its stand under the view of it in hand.
        return Engine::ContactSheet::Tile({held, stand}, 1, kCellWidth);
    };
}

struct WeaponPages {
    WeaponPages() {
        for (const auto& [holder, gun] : kGuns)
            Engine::Gallery::Add("weapon-" + std::string(gun), "weapons", GunPage(holder, gun));
    }
};

const WeaponPages g_WeaponPages;

}  // namespace

}  // namespace Kelvo
