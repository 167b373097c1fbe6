/*
 * Plays a figure's step, grunt and thud samples through one audio source that is created at the
 * first sound. Each event method first calls LoadOnce, which fills the clips and the source, then
 * hands a clip to Play. Samples are shared by all figures through a map in Sound, while step
 * counts and the source belong to one component.
 */
#include "engine/world/street/StreetZombieSounds.h"

#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ResourceIndex.h"

namespace Engine {

KELVO_REGISTER(StreetZombieSounds);

namespace {

/// Every figure plays the same few samples: they are read once.
Ref<AudioClip> Sound(const std::string& key) {
    static std::map<std::string, Ref<AudioClip>, std::less<>> loaded;
    auto found = loaded.find(key);
    if (found != loaded.end()) return found->second;
    auto file = ResourceIndex::Find(key, ".wav");
    // A key without a file is stored as an empty clip too, so the search is not repeated.
    return loaded[key] = file ? AudioClip::LoadWav(file->string()) : Ref<AudioClip>();
}

}  // namespace

StreetZombieSounds::StreetZombieSounds() = default;
StreetZombieSounds::~StreetZombieSounds() = default;

void StreetZombieSounds::LoadOnce() {
    if (m_Loaded) return;
    m_Loaded = true;
    // Keys without a clip are left out, so the list may be shorter than the key list and later
    // clips move down.
    for (const std::string& key : m_FootstepKeys)
        if (Ref<AudioClip> clip = Sound(key)) m_Footsteps.push_back(clip);
    m_Grunt = Sound("sound/zombie_attack");
    m_Thud = Sound("sound/impact_flesh");
    m_Source = New<AudioSource>();
    m_Source->SetSpatialBlend(1);
}

void StreetZombieSounds::Step(std::string_view foot) {
    LoadOnce();
    if (m_Footsteps.empty()) return;
    // Left and right feet alternate between their own sounds, so a stride never repeats one sample.
    int foot01 = foot == "R" ? 1 : 0;
    // With four clips the left foot plays 0, 2, 0, 2 and the right 1, 3, 1, 3. The last remainder
    // keeps the index in range when fewer loaded.
    int index = (foot01 + 2 * (m_StepsOf[foot01]++ % 2)) % static_cast<int>(m_Footsteps.size());
    Play(m_Footsteps[index], 1);
}

void StreetZombieSounds::Grunt() {
    LoadOnce();
    Play(m_Grunt, 0.8f);
}

void StreetZombieSounds::Thud() {
    LoadOnce();
    Play(m_Thud, 1);
}

void StreetZombieSounds::Play(const Ref<AudioClip>& clip, float volume) {
    if (!clip) return;
    // Volume and place are set anew for each sound, since the figure moves. The source exists
    // because callers run LoadOnce first.
    m_Source->SetVolume(m_Volume);
    m_Source->SetPosition(transform().position());
    m_Source->PlayOneShot(clip, volume);
    ++m_Played;
}

}  // namespace Engine
