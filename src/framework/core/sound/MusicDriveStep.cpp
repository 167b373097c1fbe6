/*
 * Checks the music of the SoundsManager found in the loaded scenes against a scenario's words.
 * MusicStep reads the state without changing it, and a check that does not hold is reported by
 * throwing DriveFailure. The registration at the end ties the step to the word "music".
 */
#include <algorithm>
#include <charconv>
#include <string>

#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "framework/core/sound/SoundsManager.h"

// The scenario step that listens to the music:
//   music playing | music silent     whether a track plays
//   music past S | music before S    where the playing track is, in seconds
namespace Tarnwick::Core {

namespace {

using Engine::DriveFailure;

float Seconds(const std::string& text) {
    float value = 0;
    const std::string number = !text.empty() && text.back() == 's' ? text.substr(0, text.size() - 1) : text;
    // The whole text must be a number with at most one closing "s": "12.5" and "12.5s" both give
    // 12.5, while "12 s", "s" and an empty text throw.
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size())
        throw DriveFailure("music: \"" + text + "\" is no time");
    return value;
}

void MusicStep(Engine::DriveSession&, const Engine::ScenarioStep& step) {
    auto sounds = Engine::DriveSteps::FromLoadedScenes<SoundsManager>();
    if (!sounds) throw DriveFailure("music: no scene plays sound");
    const std::string& what = step.Word(0).text;
    const auto& sources = sounds->musicSources();
    const bool playing = std::ranges::any_of(sources, [](const auto& source) { return source && source->isPlaying(); });
    if (what == "playing" || what == "silent") {
        if (playing != (what == "playing")) throw DriveFailure(playing ? "music: a track plays" : "music: none plays");
        return;
    }
    if (what != "past" && what != "before") throw DriveFailure("music takes playing, silent, past S or before S");
    if (!playing) throw DriveFailure("music: none plays");
    const float at = sounds->GetMusicTime();
    const float limit = Seconds(step.Word(1).text);
    // The limit itself counts as past: at exactly 30 seconds, "past 30" holds and "before 30"
    // fails.
    if (what == "past" ? at < limit : at >= limit)
        throw DriveFailure("music: the track is at " + std::to_string(at) + " s");
}

const Engine::DriveStepRegistration g_Step{"music", "music playing|silent | music past S | music before S", MusicStep};

}  // namespace

}  // namespace Tarnwick::Core
