#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/drive/DriveScreen.h"
#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "engine/ui/Text.h"
#include "game/menu/shell/DisconnectedOverlay.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/missions/IMission.h"
#include "game/modes/versus/PlayerVsPlayerManager.h"
#include "game/modes/versus/ingame/PlayerVsPlayerInGameManager.h"
#include "game/modes/versus/lobby/PlayerLobbyData.h"
#include "game/modes/versus/players/FakeNetworkedPlayer.h"
#include "game/modes/versus/players/INetworkedPlayer.h"
#include "game/modes/versus/room/PlayerVsPlayerRoomManager.h"
#include "game/start/missionrun/KelvoGameManager.h"

// The scenario steps that read what a versus match left on the device, as its screens would show it, and the bot's
// send chance of a running match:
//   versus tokens N          versus dogtags HERO N          versus trophies N
//   versus botchance P       versus received N          versus rest HERO (the hero spends its tags on the device)
//   versus enemies HP DMG    (the running match's enemy health and damage in percent of the campaign's)
//   versus play HERO...      (a match against a bot on the day's map with that team, leader first, started as the
//                             play button starts one whose search the bot timer ends at once)
//   versus bot-first         (the bot of the running match clears its kills before the player)
//   versus away falls        (the disconnection overlay shows and its count of seconds to come back falls)
//   versus started           (waits for the running match's countdown to end and writes the wall clock's time of
//                             that frame, so that the starts of games on one machine can be compared)
//   versus opponent moves    (waits for the opponent's kills to reach this game: its count of kills left falls)
//   versus found             (the search overlay's opponent card shows the opponent's name and level, and the
//                             names of its three heroes, as the opponent's lobby profile holds them)
namespace Kelvo::PVP {

namespace {

using Engine::DriveFailure;

constexpr double kStartWaitSeconds = 60;

int32_t Expected(const Engine::ScenarioStep& step, size_t index) {
    const std::string& text = step.Word(index).text;
    try {
        return std::stoi(text);
    } catch (const std::exception&) {
        throw DriveFailure("versus: \"" + text + "\" is no number");
    }
}

void Check(const char* what, int32_t held, int32_t expected) {
    if (held != expected)
        throw DriveFailure(std::string("versus ") + what + ": " + std::to_string(held) + ", not " +
                           std::to_string(expected));
}

// The bot's chance to send when given one, or the surprises the player has received from it.
void BotStep(const Engine::ScenarioStep& step) {
    const auto room = Engine::DriveSteps::FromLoadedScenes<PlayerVsPlayerRoomManager>();
    const auto bot = room ? room->opponentPlayerProgress().As<FakeNetworkedPlayer>() : nullptr;
    if (!bot) throw DriveFailure("versus " + step.Word(0).text + ": no match against a bot");
    if (step.Word(0).text == "received")
        return Check("received", room->localPlayerProgress()->zombiesReceived, Expected(step, 1));
    try {
        bot->minigameChance = std::stof(step.Word(1).text);
    } catch (const std::exception&) {
        throw DriveFailure("versus botchance: \"" + step.Word(1).text + "\" is no number");
    }
}

// The health and damage the running mission gives its enemies, in whole percent.
void EnemiesStep(const Engine::ScenarioStep& step) {
    const auto game = Engine::DriveSteps::FromLoadedScenes<KelvoGameManager>();
    const auto mission = game ? game->mission() : nullptr;
    if (!mission) throw DriveFailure("versus enemies: no mission is running");
    Check("enemy health", static_cast<int32_t>(std::lround(mission->enemyHpCoefficient() * 100)), Expected(step, 1));
    Check("enemy damage", static_cast<int32_t>(std::lround(mission->enemyDamageCoefficient() * 100)),
          Expected(step, 2));
}

// A bot match with the named team, which the server starts as it starts any.
void PlayStep(const Engine::ScenarioStep& step) {
    const auto versus = Engine::DriveSteps::FromLoadedScenes<PlayerVsPlayerManager>();
    const auto heroes = Engine::DriveSteps::FromLoadedScenes<HeroManager>();
    if (!versus || !heroes) throw DriveFailure("versus play: the core scene is not loaded");
    if (versus->isStarting()) throw DriveFailure("versus play: a match is starting already");
    std::vector<Engine::Ref<Hero>> team;
    for (size_t i = 1; i < step.words.size(); ++i) {
        auto hero = heroes->GetHero(step.Word(i).text);
        if (!hero || !PlayerVsPlayerManager::CanPlay(*hero))
            throw DriveFailure("versus play: " + step.Word(i).text + " cannot play versus");
        team.push_back(std::move(hero));
    }
    versus->SetHeroes(std::move(team));
    versus->SearchForOpponent(false);
    versus->AssignBotNow().Forget();
}

void BotFirstStep() {
    const auto match = Engine::DriveSteps::FromLoadedScenes<PlayerVsPlayerInGameManager>();
    if (!match || !match->isMatchRunning() || !match->bot())
        throw DriveFailure("versus bot-first: no match against a bot is running");
    match->bot()->Win();
}

void StartedStep(Engine::DriveSession& session) {
    const auto running = [] {
        const auto match = Engine::DriveSteps::FromLoadedScenes<PlayerVsPlayerInGameManager>();
        return match && match->isMatchRunning();
    };
    // A start already past would be written late: the step must come while the countdown runs.
    if (running()) throw DriveFailure("versus started: the match was running already");
    if (!session.WaitUntil(running, kStartWaitSeconds))
        throw DriveFailure("versus started: no match started within a minute");
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::printf("versus started at %lld ms\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()));
    std::fflush(stdout);
}

void OpponentMovesStep(Engine::DriveSession& session) {
    const auto match = Engine::DriveSteps::FromLoadedScenes<PlayerVsPlayerInGameManager>();
    const auto room = Engine::DriveSteps::FromLoadedScenes<PlayerVsPlayerRoomManager>();
    const auto opponent = room ? room->opponentPlayerProgress() : Engine::Ref<INetworkedPlayer>();
    if (!match || !match->isMatchRunning() || !opponent)
        throw DriveFailure("versus opponent moves: no match is running");
    const int32_t first = opponent->remainingKills();
    if (!session.WaitUntil([&] { return opponent->remainingKills() < first; }, kStartWaitSeconds))
        throw DriveFailure("versus opponent moves: the opponent's kills left stood at " + std::to_string(first));
}

std::string ShownText(const std::string& field) {
    const auto match = Engine::DriveScreen::Find({"MultiplayerLoadingOverlay.m_Opponent." + field, false});
    const auto text = match && match->object ? match->object->GetComponentInChildren<Engine::Text>() : nullptr;
    return text ? text->text() : std::string();
}

void FoundStep(Engine::DriveSession& session) {
    session.Frame();
    const auto room = Engine::DriveSteps::FromLoadedScenes<PlayerVsPlayerRoomManager>();
    const auto heroes = Engine::DriveSteps::FromLoadedScenes<HeroManager>();
    const auto opponent = room ? room->opponentPlayerProgress() : Engine::Ref<INetworkedPlayer>();
    const auto data = opponent ? opponent->data() : nullptr;
    if (!data || data->name.empty() || !heroes) throw DriveFailure("versus found: no opponent has been found");
    if (ShownText("m_PlayerName") != data->name)
        throw DriveFailure("versus found: the card names \"" + ShownText("m_PlayerName") + "\", not " + data->name);
    const std::string level = ShownText("m_PlayerLevel"), number = " " + std::to_string(data->playerLevel);
    if (!level.ends_with(number)) throw DriveFailure("versus found: the card reads \"" + level + "\" for" + number);
    if (data->heroes.size() != 3)
        throw DriveFailure("versus found: the opponent brings " + std::to_string(data->heroes.size()) + " heroes");
    for (const auto& entry : data->heroes) {
        const auto hero = entry ? heroes->GetHero(entry->heroId) : nullptr;
        if (!hero || !Engine::DriveScreen::Find({hero->name(), true}))
            throw DriveFailure("versus found: no card shows the hero " + (entry ? entry->heroId : std::string("?")));
    }
}

void AwayStep(Engine::DriveSession& session) {
    const auto overlay = Engine::DriveSteps::FromLoadedScenes<DisconnectedOverlay>();
    const auto shown = [&] { return overlay && overlay->isOverlayShown(); };
    if (!shown()) throw DriveFailure("versus away: the disconnection overlay is not shown");
    const int first = overlay->seconds();
    if (!session.WaitUntil([&] { return !shown() || overlay->seconds() < first; }, 3) || !shown())
        throw DriveFailure("versus away: the count stood at " + std::to_string(first) + " seconds");
}

void VersusStep(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    const std::string& what = step.Word(0).text;
    if (what == "tokens" && step.words.size() == 2) {
        const auto wallet = Engine::DriveSteps::FromLoadedScenes<Wallet>();
        if (!wallet || !wallet->data()) throw DriveFailure("versus tokens: the game has no wallet");
        return Check("tokens", wallet->data()->versusTokens(), Expected(step, 1));
    }
    if (what == "dogtags" && step.words.size() == 3) {
        const auto heroes = Engine::DriveSteps::FromLoadedScenes<HeroManager>();
        const auto hero = heroes ? heroes->GetHero(step.Word(1).text) : Engine::Ref<Hero>();
        if (!hero) throw DriveFailure("versus dogtags: no hero " + step.Word(1).text);
        return Check("dogtags", hero->dogTags(), Expected(step, 2));
    }
    if (what == "rest" && step.words.size() == 2) {
        const auto heroes = Engine::DriveSteps::FromLoadedScenes<HeroManager>();
        const auto hero = heroes ? heroes->GetHero(step.Word(1).text) : Engine::Ref<Hero>();
        if (!hero) throw DriveFailure("versus rest: no hero " + step.Word(1).text);
        for (int32_t left = hero->dogTags(); left > 0; --left) hero->SpendDogTag();
        return;
    }
    if (what == "trophies" && step.words.size() == 2) {
        const auto versus = Engine::DriveSteps::FromLoadedScenes<PlayerVsPlayerManager>();
        if (!versus) throw DriveFailure("versus trophies: the game has no versus service");
        return Check("trophies", versus->data()->trophies(), Expected(step, 1));
    }
    if ((what == "botchance" || what == "received") && step.words.size() == 2) return BotStep(step);
    if (what == "enemies" && step.words.size() == 3) return EnemiesStep(step);
    if (what == "play" && step.words.size() >= 2 && step.words.size() <= 4) return PlayStep(step);
    if (what == "bot-first" && step.words.size() == 1) return BotFirstStep();
    if (what == "started" && step.words.size() == 1) return StartedStep(session);
    if (what == "away" && step.words.size() == 2 && step.Word(1).text == "falls") return AwayStep(session);
    if (what == "opponent" && step.words.size() == 2 && step.Word(1).text == "moves") return OpponentMovesStep(session);
    if (what == "found" && step.words.size() == 1) return FoundStep(session);
    throw DriveFailure(
        "versus: give tokens N, dogtags HERO N, trophies N, botchance P, received N, rest HERO, enemies HP "
        "DMG, play HERO..., bot-first, started, opponent moves, found or away falls");
}

const Engine::DriveStepRegistration g_Step{"versus",
                                           "versus tokens N | versus dogtags HERO N | versus trophies N "
                                           "| versus botchance P | versus received N | versus enemies HP DMG "
                                           "| versus play HERO... | versus bot-first | versus started "
                                           "| versus opponent moves | versus found | versus away falls",
                                           VersusStep};

}  // namespace

}  // namespace Kelvo::PVP
