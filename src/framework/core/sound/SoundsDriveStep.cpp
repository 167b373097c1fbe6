#include <string>
#include <vector>

#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "framework/core/sound/SoundsManager.h"

// The scenario step that looks at the game's mixer, for what the speaker cannot tell apart (a muted sound from
// one that stands still with the game):
//   sounds muted | sounds unmuted     every sound the game has going (effects and the music) is muted, or none is
namespace Tarnwick::Core {

namespace {

using Engine::DriveFailure;

std::vector<SoundsManager::Source> SoundsGoing(const SoundsManager& sounds) {
    std::vector<SoundsManager::Source> going;
    for (const auto& effect : sounds.playingEffects())
        if (effect.source && (effect.isPaused || effect.source->isPlaying())) going.push_back(effect.source);
    for (const auto& source : sounds.musicSources())
        if (source && source->isPlaying()) going.push_back(source);
    return going;
}

void SoundsStep(Engine::DriveSession&, const Engine::ScenarioStep& step) {
    const std::string& what = step.Word(0).text;
    if (what != "muted" && what != "unmuted") throw DriveFailure("sounds takes muted or unmuted");
    auto sounds = Engine::DriveSteps::FromLoadedScenes<SoundsManager>();
    if (!sounds) throw DriveFailure("sounds: no scene plays sound");
    const auto going = SoundsGoing(*sounds);
    // With nothing going, muted and unmuted would both hold.
    if (going.empty()) throw DriveFailure("sounds: the game has no sound going");
    const bool wantMuted = what == "muted";
    int wrong = 0;
    for (const auto& source : going)
        if (source->mute() != wantMuted) ++wrong;
    if (wrong)
        throw DriveFailure("sounds: " + std::to_string(wrong) + " of " + std::to_string(going.size()) +
                           (wantMuted ? " sounds going are not muted" : " sounds going are muted"));
}

const Engine::DriveStepRegistration g_SoundsStep{"sounds", "sounds muted|unmuted", SoundsStep};

}  // namespace

}  // namespace Tarnwick::Core
