/*
 * Draws a clip by weight for randomized sounds and scales such weights to a sum of 1.
 */
#include "framework/core/sound/SoundEntry.h"

#include "engine/core/Random.h"

namespace Tarnwick::Core {

KELVO_REGISTER(SoundEntryBase);
KELVO_REGISTER(SoundEntry);
KELVO_REGISTER(SoundEntryRandomized);

Engine::Ref<Engine::AudioClip> SoundEntryRandomized::clip() const {
    const float draw = Engine::Random::Shared().value();
    float sum = 0;
    // With weights 0.2 and 0.5, a draw of 0.1 takes the first clip, 0.6 the second and 0.8 none.
    for (const SoundProbability& candidate : m_Clips) {
        sum += candidate.probability;
        if (draw < sum) return candidate.clip;
    }
    return {};
}

void SoundEntryRandomized::Normalize() {
    float sum = 0;
    for (const SoundProbability& candidate : m_Clips) sum += candidate.probability;
    // An empty list or all-zero weights cannot be scaled; returning here avoids dividing by zero.
    if (sum == 0) return;
    for (SoundProbability& candidate : m_Clips) candidate.probability /= sum;
}

}  // namespace Tarnwick::Core
