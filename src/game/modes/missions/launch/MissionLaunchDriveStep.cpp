#include <string>

#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "framework/core/events/EventAggregator.h"
#include "game/modes/missions/launch/MissionLaunchHelper.h"
#include "game/modes/missions/launch/MissionLaunchSettings.h"
#include "game/start/events/MissionStartEvents.h"

// The scenario step that plays the developer's launcher, as its tool would fill the settings:
//   launch mission SCENE NUMBER HERO...            the map's mission as a plain test mission
//   launch arena SCENE NUMBER REACHED MAX HERO...  as an arena run from the reached wave, the boss at wave MAX
//   launch titan SCENE NUMBER RARITY ELEMENT HERO...
//                                                  as a titan fight of that rarity, every enemy of the element
//   launch versus SCENE NUMBER HERO...             as a versus match against a bot
// SCENE may carry "-" and a lighting scenario; the first hero leads, up to two more are the wingmen. The step
// waits until the mission plays.
namespace Kelvo {

namespace {

using Engine::DriveFailure;
using Settings = MissionLaunchHelper::MissionLaunchSettings;

int32_t Number(const std::string& text) {
    try {
        return std::stoi(text);
    } catch (const std::exception&) {
        throw DriveFailure("launch: \"" + text + "\" is no number");
    }
}

template <class TEnum>
TEnum EnumNamed(const std::string& name) {
    for (const auto& value : Engine::TypeOf<TEnum>().enumValues)
        if (value.name == name) return static_cast<TEnum>(value.value);
    throw DriveFailure("launch: no such value \"" + name + "\"");
}

/// The kind's own words, after the scene and the number; the index of the first hero.
size_t FillKind(Settings& settings, const Engine::ScenarioStep& step) {
    const std::string& kind = step.Word(0).text;
    if (kind == "mission") return 3;
    if (kind == "versus") {
        settings.isPVP = true;
        return 3;
    }
    if (step.words.size() < 6) throw DriveFailure("launch " + kind + ": give its two words and a hero");
    if (kind == "arena") {
        settings.isArena = true;
        settings.arenaStartWave = Number(step.Word(3).text);
        settings.arenaMaxWave = Number(step.Word(4).text);
    } else if (kind == "titan") {
        settings.isTitan = true;
        settings.rarity = EnumNamed<TitanRarity>(step.Word(3).text);
        settings.element = EnumNamed<ElementType>(step.Word(4).text);
    } else {
        throw DriveFailure("launch: no kind \"" + kind + "\"");
    }
    return 5;
}

Engine::Ref<Settings> SettingsOf(const Engine::ScenarioStep& step) {
    if (step.words.size() < 4) throw DriveFailure("launch: give a kind, a scene, a number and a hero");
    auto settings = Engine::New<Settings>();
    settings->SetDefaultProbabilities();
    settings->scenePath = step.Word(1).text;
    settings->missionNumber = Number(step.Word(2).text);
    const size_t firstHero = FillKind(*settings, step);
    std::string* squad[] = {&settings->leaderId, &settings->wingman1Id, &settings->wingman2Id};
    for (size_t i = firstHero; i < step.words.size() && i < firstHero + 3; ++i)
        *squad[i - firstHero] = step.Word(i).text;
    return settings;
}

void LaunchStep(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    auto settings = SettingsOf(step);
    auto launcher = Engine::DriveSteps::FromLoadedScenes<MissionLaunchHelper>();
    auto events = Engine::DriveSteps::FromLoadedScenes<Tarnwick::Core::EventAggregator>();
    if (!launcher || !events) throw DriveFailure("launch: the core scene is not loaded");
    bool started = false;
    const Engine::Disposable watch =
        events->Subscribe<MissionStartedEvent>([&started](const Engine::Ref<MissionStartedEvent>&) { started = true; });
    launcher->StartMission(settings, false);
    if (!session.WaitUntil([&started] { return started; }, 60))
        throw DriveFailure("launch: the test mission did not start");
}

const Engine::DriveStepRegistration g_Step{
    "launch", "launch mission|arena|titan|versus SCENE NUMBER [KIND'S WORDS] HERO...", LaunchStep};

}  // namespace

}  // namespace Kelvo
