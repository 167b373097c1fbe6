#include <algorithm>
#include <string>

#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "framework/core/sound/SoundsManager.h"

// The scenario step that picks one of the game's sounds out of what the speaker plays, as a player hears a
// chime apart from the music:
//   sound playing "NAME"    the sound of that name (its definition's, "Power Counter") is audible now
//   sound silent "NAME"     it is not: stopped, muted or at no volume
namespace Tarnwick::Core {

namespace {

using Engine::DriveFailure;

bool Audible(const SoundsManager::PlayingSoundEffect& effect) {
    const auto& source = effect.source;
    return source && !effect.isPaused && source->isPlaying() && !source->mute() && source->volume() > 0;
}

void SoundStep(Engine::DriveSession&, const Engine::ScenarioStep& step) {
    const std::string& what = step.Word(0).text;
    const std::string& name = step.Word(1).text;
    if ((what != "playing" && what != "silent") || name.empty())
        throw DriveFailure("sound takes playing \"NAME\" or silent \"NAME\"");
    auto sounds = Engine::DriveSteps::FromLoadedScenes<SoundsManager>();
    if (!sounds) throw DriveFailure("sound: no scene plays sound");
    const auto& effects = sounds->playingEffects();
    const bool playing = std::ranges::any_of(effects, [&](const SoundsManager::PlayingSoundEffect& effect) {
        return effect.sound && effect.sound->name() == name && Audible(effect);
    });
    if (playing != (what == "playing"))
        throw DriveFailure(playing ? "sound: \"" + name + "\" plays" : "sound: \"" + name + "\" is not heard");
}

const Engine::DriveStepRegistration g_SoundStep{"sound", "sound playing \"NAME\" | sound silent \"NAME\"", SoundStep};

}  // namespace

}  // namespace Tarnwick::Core
