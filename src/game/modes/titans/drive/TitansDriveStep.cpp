#include <cstdio>
#include <string>
#include <vector>

#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/mission/lighting/SceneLightning.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/modes/titans/TitanData.h"
#include "game/modes/titans/TitansData.h"
#include "game/modes/titans/TitansManager.h"
#include "game/modes/titans/gui/TitanEndScreen.h"
#include "game/modes/titans/gui/TitanScreen.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/social/alliances/model/Alliance.h"

// The steps that bring a player to a titan fight whatever the account went through before, for the kill run's
// rounds, which play one after another on one account:
//   titans join     joins the first alliance that takes players at once, unless the player is in one
//   titans claim    claims what every finished titan left the player, as the titans screen's records would
//   titans find     hands in the normal titan's intel until it is out, and restores every scared hero for
//                   stimulation packs, as the titans screen and the scared-hero dialog would; a titan still
//                   resting is waited out first
//   titans lighting [NAME] the titan fight's map shows the lighting scenario NAME, which every member's fight of
//                          one titan shares; without NAME, prints it ("titans lighting: NAME") for a test that
//                          compares the fights of two games
//   titans stamina A B C   the titan screen (or the end screen, when shown) lights A, B and C stamina pips for its
//                   three heroes
namespace Kelvo::Alliances {

namespace {

using Engine::DriveFailure;

template <class T>
T Await(Engine::DriveSession& session, Engine::Task<T> task, const std::string& what) {
    if (!session.WaitUntil([&task] { return task.IsDone(); })) throw DriveFailure(what + ": the server did not answer");
    return task.Result();
}

void Join(Engine::DriveSession& session) {
    const auto alliances = Engine::DriveSteps::FromLoadedScenes<AllianceManager>();
    if (!alliances) throw DriveFailure("titans join: no alliance manager");
    if (alliances->isInAlliance()) return;
    const auto found = Await(session, alliances->SearchAlliances("", "", -1), "titans join");
    if (!found) throw DriveFailure("titans join: the search failed");
    for (const auto& alliance : *found)
        if (alliance && alliance->joinType() == Alliance::JoinType::Now) {
            if (!Await(session, alliances->JoinAlliance(alliance), "titans join"))
                throw DriveFailure("titans join: the server refused " + alliance->name());
            return;
        }
    throw DriveFailure("titans join: no alliance takes players at once");
}

void Claim() {
    const auto titans = Engine::DriveSteps::FromLoadedScenes<TitansManager>();
    if (!titans) throw DriveFailure("titans claim: no titans manager");
    for (const auto& titan : titans->data()->titans())
        if (titan->hasWinRewards() || titan->hasLoseRewards()) titan->ClaimReward(true);
}

/// A titan that escaped in the last hour of a round's move of the clock still rests: the player comes back once it
/// has, on the server's clock, to a new start of the game.
void WaitOutRest(Engine::DriveSession& session) {
    const auto titans = Engine::DriveSteps::FromLoadedScenes<TitansManager>();
    const auto titan = titans ? titans->data()->GetTitan(0) : nullptr;
    if (!titan || titan->GetState() != TitanState::Cooldown) return;
    const std::string later = "server clock +" + std::to_string(titan->remainingCooldown() + 60) + "s\n";
    std::string error;
    const auto steps = Engine::Scenario::Parse(later + "restart\nhub\n", error);
    if (!steps) throw DriveFailure("titans find: " + error);
    for (const Engine::ScenarioStep& step : steps->steps) Engine::DriveSteps::Play(session, step);
}

void Find(Engine::DriveSession& session) {
    WaitOutRest(session);
    const auto titans = Engine::DriveSteps::FromLoadedScenes<TitansManager>();
    const auto heroes = Engine::DriveSteps::FromLoadedScenes<HeroManager>();
    const auto titan = titans ? titans->data()->GetTitan(0) : nullptr;
    if (!titan || !heroes) throw DriveFailure("titans find: the player has no normal titan");
    for (int submission = 0; titan->GetState() == TitanState::Open && submission < 100; ++submission)
        Await(session, titans->SubmitIntel(0, titan->submitIntel()), "titans find");
    if (titan->GetState() != TitanState::Spawned)
        throw DriveFailure("titans find: the normal titan is not out but " +
                           Engine::TypeOf<TitanState>().EnumName(static_cast<int64_t>(titan->GetState())));
    for (const auto& hero : heroes->heroes())
        if (hero && !hero->isLockedHero() && hero->titanStamina() == 0) titans->MotivateHero(hero);
}

std::string Joined(const std::vector<int32_t>& numbers) {
    std::string text;
    for (const int32_t number : numbers) text += (text.empty() ? "" : " ") + std::to_string(number);
    return text;
}

void Stamina(const Engine::ScenarioStep& step) {
    const auto end = Engine::DriveSteps::FromLoadedScenes<TitanEndScreen>();
    const auto screen = Engine::DriveSteps::FromLoadedScenes<TitanScreen>();
    std::vector<int32_t> shown;
    if (end && end->gameObject().activeInHierarchy())
        shown = end->staminaShown();
    else if (screen && screen->gameObject().activeInHierarchy())
        shown = screen->staminaShown();
    else
        throw DriveFailure("titans stamina: no titan screen is shown");
    std::string wanted;
    for (size_t i = 1; i < step.words.size(); ++i) wanted += (wanted.empty() ? "" : " ") + step.Word(i).text;
    if (Joined(shown) != wanted) throw DriveFailure("titans stamina: the pips lit are " + Joined(shown));
}

std::string ShownLighting() {
    for (const auto& scene : Engine::SceneManager::loaded())
        for (const auto& root : scene->roots())
            if (const auto lighting = root->GetComponentInChildren<SceneLightning>(false))
                return lighting->scenario() ? lighting->scenario()->name() : std::string("none");
    throw DriveFailure("titans lighting: no map with lighting scenarios is loaded");
}

void Lighting(const Engine::ScenarioStep& step) {
    const std::string shown = ShownLighting();
    if (step.words.size() == 1) {
        std::printf("titans lighting: %s\n", shown.c_str());
        std::fflush(stdout);
    } else if (shown != step.Word(1).text) {
        throw DriveFailure("titans lighting: the map shows " + shown);
    }
}

void TitansStep(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    if (!step.words.empty() && step.words.size() <= 2 && step.Word(0).text == "lighting") return Lighting(step);
    if (step.words.size() > 1 && step.Word(0).text == "stamina") return Stamina(step);
    if (step.words.size() == 1 && step.Word(0).text == "find") return Find(session);
    if (step.words.size() == 1 && step.Word(0).text == "join") return Join(session);
    if (step.words.size() == 1 && step.Word(0).text == "claim") return Claim();
    throw DriveFailure("titans takes join, claim, find, lighting or stamina");
}

const Engine::DriveStepRegistration g_Step{"titans", "titans join|claim|find|lighting [NAME]|stamina A B C",
                                           TitansStep};

}  // namespace

}  // namespace Kelvo::Alliances
