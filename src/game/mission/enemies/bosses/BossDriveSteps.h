#pragma once
#include <string>

namespace Engine {
class DriveSession;
}

namespace Kelvo {

/// The scenario steps that play the elite enemies and the bosses as a player's shots would, and check what a
/// player sees of them: a kamikaze's blast, a shadow's warp, a grenade's stun, a riot shield; each boss's rule and
/// its defeat.
struct BossDriveSteps {
    /// "kamikaze", "kamikaze-shot" (one shot down among enemies), "shadow", "grenade", "grenade-shot" (the
    /// brute's grenade shot down in the air; a brute fighting hand to hand is stood back to throw again) or
    /// "shield": waits for that elite's trick and checks it.
    static void Elite(Engine::DriveSession& session, const std::string& what);
    /// A boss's rule ("riot", "shadow", "stun", "bloater"; "stun-dead-hand": the stun brute boss shot dead with a
    /// grenade in its hand) is seen at work, or with "beat" the boss is worn down
    /// by the means its rule leaves open until it dies.
    static void Boss(Engine::DriveSession& session, const std::string& which, bool beat);
    /// Whether the word names one of these boss steps.
    static bool Names(const std::string& which) {
        return which == "riot" || which == "shadow" || which == "stun" || which == "stun-dead-hand" ||
               which == "bloater" || which == "beat";
    }
};

}  // namespace Kelvo
