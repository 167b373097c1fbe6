#pragma once
#include <string>

namespace Engine {
class DriveSession;
}

namespace Kelvo {

/// The scenario steps that play the enemies' bodies as a player's shots would, and read what a player sees of
/// them: armour spent and shed, a walker brought to its hands, a stun, kills that fall, dissolve and come back as new.
struct EnemyDriveSteps {
    /// The player shoots the body of the nearest armoured enemy until its armour is gone: the armour takes every
    /// shot before the health does, and pieces come off.
    static void ShootArmourOff(Engine::DriveSession& session);
    /// The player shoots a walker in the hip until it loses its legs and crawls.
    static void MakeAWalkerCrawl(Engine::DriveSession& session);
    /// The player kills the nearest enemy in view with a body shot, so that its fall and dissolve can be watched.
    static void FellOneInView();
    /// The nearest living enemy that can be stunned is stunned for `seconds`, as a stunning blast would do.
    static void StunNearest(const std::string& seconds);
    /// The player kills every living enemy, watches each fall as a ragdoll, dissolve and go, brings it back, and
    /// does so until `kills` have died; every enemy that comes back is as new.
    static void KillAndReuse(Engine::DriveSession& session, const std::string& kills);
    /// Waits, up to 60 game seconds, for the enemy of the name to be in the behaviour's state (its name), or
    /// "dead"; the player's stun is "stunned".
    static void AwaitState(Engine::DriveSession& session, const std::string& name, const std::string& state);
    /// The player's view turns onto the named enemy.
    static void AimAt(const std::string& name);
    /// The player shoots one of the named enemy's own body parts (a boss's launcher, by its index) until it is spent.
    static void ShootPart(const std::string& name, const std::string& index);
    /// Waits, up to 5 game seconds, for the named enemy to have died blown up.
    static void AwaitBurst(Engine::DriveSession& session, const std::string& name);
    /// Waits, up to 60 game seconds, for an enemy that the named obstacle hid from the player to come out past it
    /// on foot; fails on one that walks through it.
    static void AwaitWalkRound(Engine::DriveSession& session, const std::string& obstacle);
    /// Waits, up to 60 game seconds, for `count` blows of enemies to hurt the player. Each must land in the frame
    /// its enemy's swing reaches its damage frame, a while after the swing began; fails on one that does not.
    /// `moving`: each must land while the route carries the player (a ride on a tailgate), too.
    static void AwaitStrikes(Engine::DriveSession& session, const std::string& count, bool moving = false);
};

}  // namespace Kelvo
