#include "game/mission/player/wingmen/WingmenDriveSteps.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"

#include "engine/drive/DriveScreen.h"
#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/world/rendering/ModelRenderer.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/DestroyablePart.h"
#include "game/mission/enemies/IGameEntity.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/behaviours/IIdleTask.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/player/wingmen/WingmenController.h"
#include "game/mission/targeting/AlienTargeting.h"
#include "game/mission/weapons/controllers/WeaponController.h"
#include "game/model/heroes/Hero.h"

namespace Kelvo {

namespace {

using Engine::DriveFailure;
using Engine::Ref;

constexpr double kRaiseTimeout = 1.5;

std::string NameOf(const Ref<IGameEntity>& entity) {
    const auto body = entity ? entity->destroyableObject() : Ref<DestroyableObject>();
    return body ? body->gameObject().name() : "nothing";
}

/// What the player's weapon aimed at, frame by frame, as it tells its listeners.
struct PlayersAim {
    Ref<DestroyableObject> body;
    bool heardNow = false;

    void Heard(const Ref<Engine::GameObject>& aimed) {
        const auto part = aimed ? aimed->GetComponent<DestroyablePart>() : Ref<DestroyablePart>();
        body = part ? part->destroyableObject() : Ref<DestroyableObject>();
        heardNow = true;
    }
};

/// One wingman as the step watches him: the target he had a frame ago and whether he has picked since.
struct Watched {
    Ref<WingmenController> wingman;
    Ref<IGameEntity> last;
    bool picked = false;

    std::string name() const { return wingman->hero() ? wingman->hero()->heroId() : wingman->gameObject().name(); }
};

std::vector<Watched> Wingmen(const PlayerController& player) {
    std::vector<Watched> watched;
    for (const auto& wingman : {player.wingmen1(), player.wingmen2()})
        if (wingman && wingman->enabled() && wingman->isInitialized()) watched.push_back({wingman, wingman->aimed()});
    if (watched.empty()) throw DriveFailure("mission wingmen: the player has no wingmen");
    return watched;
}

/// What else the wingman could take now: the best enemy in his sights that is awake and not the player's.
Ref<IGameEntity> OtherInSights(const WingmenController& wingman, const AlienTargeting& targeting,
                               const Ref<DestroyableObject>& players) {
    const auto notPlayers = [&players](const Ref<IGameEntity>& entity) {
        const auto zombie = entity.As<Zombie>();
        return entity->destroyableObject() != players && !(zombie && IsIdle(*zombie));
    };
    return targeting.GetNextVisibleEntity(wingman.transform().position(), wingman.transform().forward(),
                                          WingmenController::m_TargetingAngle, nullptr, nullptr, notPlayers);
}

/// Judges a new pick made while the player aimed at `players`; empty when the wingman left that enemy to him or
/// saw no other he may shoot.
std::string Judge(const Watched& watched, const Ref<DestroyableObject>& players, const AlienTargeting& targeting) {
    const Ref<IGameEntity>& pick = watched.wingman->aimed();
    if (pick->destroyableObject() != players) return "";
    const auto other = OtherInSights(*watched.wingman, targeting, players);
    if (!other) return "";
    return fmt::format("{} picked {}, the player's target, while {} was in his sights", watched.name(),
                       players->gameObject().name(), NameOf(other));
}

/// A thumb held on the screen for as long as the step runs.
class Press {
public:
    explicit Press(Engine::Vector2 pixel) : m_Input(Engine::DriveScreen::input()), m_At(pixel) {
        if (!m_Input) throw DriveFailure("mission wingmen: the game takes no touches");
        m_Input->Press(m_At);
    }
    ~Press() { m_Input->Release(m_At); }

private:
    Ref<Engine::DriveInput> m_Input;
    Engine::Vector2 m_At;
};

/// What is wrong with the figure the wingman shows; empty when it is his hero's, built and standing under him.
std::string FigureFault(const Watched& watched) {
    const auto& figure = watched.wingman->figure();
    if (!figure || !figure->activeInHierarchy()) return watched.name() + " shows no figure";
    const auto renderer = figure->GetComponent<Engine::ModelRenderer>();
    const std::string wanted = "art/models/hero_" + watched.name();
    if (!renderer || !renderer->model() || renderer->modelPath() != wanted)
        return fmt::format("{} shows {}, not {}", watched.name(), renderer ? renderer->modelPath() : "nothing", wanted);
    const float drop = watched.wingman->transform().position().y - figure->transform().position().y;
    if (std::abs(drop + watched.wingman->figureOffset.y) > 1e-3f)
        return fmt::format("{}'s figure stands {:.2f} m under his place", watched.name(), drop);
    return "";
}

}  // namespace

void WingmenDriveSteps::CheckFigures() {
    const auto player = Engine::DriveSteps::FromLoadedScenes<PlayerController>();
    if (!player) throw DriveFailure("mission wingmen shown: no mission is running");
    for (const Watched& watched : Wingmen(*player))
        if (const std::string fault = FigureFault(watched); !fault.empty())
            throw DriveFailure("mission wingmen shown: " + fault);
}

void WingmenDriveSteps::CheckTargetsLeft(Engine::DriveSession& session) {
    const auto player = Engine::DriveSteps::FromLoadedScenes<PlayerController>();
    const auto spawner = Engine::DriveSteps::FromLoadedScenes<ZombieSpawner>();
    const auto weapon = player ? player->weaponController() : Ref<WeaponController>();
    const auto targeting = spawner ? spawner->alienTargeting() : Ref<AlienTargeting>();
    if (!weapon || !targeting) throw DriveFailure("mission wingmen target: no mission is running");
    std::vector<Watched> wingmen = Wingmen(*player);
    PlayersAim aim;
    weapon->TargetChanged.Add(&aim, [&aim](const Ref<Engine::GameObject>& aimed) { aim.Heard(aimed); });
    struct Unlisten {
        WeaponController& weapon;
        PlayersAim& aim;
        ~Unlisten() { weapon.TargetChanged.RemoveAll(&aim); }
    } unlisten{*weapon, aim};
    const Press press(Engine::Vector2(Engine::Canvas::screenSize()) * 0.5f);

    // The first enemy the weapon names, once it is raised, is the one the player keeps his view on.
    session.WaitUntil([&aim] { return aim.body != nullptr; }, kRaiseTimeout);
    const Ref<DestroyableObject> players = aim.body;
    if (!players || !players->isAlive())
        throw DriveFailure("mission wingmen target: the player's view rests on no living enemy");
    // Picks made before the weapon named the enemy do not count. A pick counts when the weapon named the enemy in
    // the frame before it, so that the wingman heard of it whichever of them moved first in the frame.
    for (Watched& watched : wingmen) watched.last = watched.wingman->aimed();
    bool namedBefore = false;
    std::string fault;
    const auto allPicked = [&] {
        for (Watched& watched : wingmen) {
            const Ref<IGameEntity>& now = watched.wingman->aimed();
            if (now && now != watched.last && namedBefore && !watched.picked) {
                if (fault.empty()) fault = Judge(watched, players, *targeting);
                watched.picked = true;
            }
            watched.last = now;
        }
        if (!fault.empty()) throw DriveFailure("mission wingmen target: " + fault);
        if (!players->isAlive())
            throw DriveFailure("mission wingmen target: " + players->gameObject().name() +
                               " died before each wingman had picked");
        namedBefore = aim.body == players && aim.heardNow;
        aim.heardNow = false;
        player->AimTowards(players->GetCenterPosition());
        return std::all_of(wingmen.begin(), wingmen.end(), [](const Watched& watched) { return watched.picked; });
    };
    if (session.WaitUntil(allPicked)) return;
    for (const Watched& watched : wingmen)
        if (!watched.picked)
            throw DriveFailure(fmt::format("mission wingmen target: {} picked no new target in {} s, shooting {}",
                                           watched.name(), Engine::DriveSession::kDefaultTimeout,
                                           NameOf(watched.wingman->aimed())));
}

}  // namespace Kelvo
