#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/scene/DataAsset.h"

namespace Tarnwick::Core {

/// What a sound is: its own volume factor, how positional it is, and the clip to play now. Content names clips by
/// their keys: <SoundEntry m_Clip="sound/ui_click.wav" m_SpatialBlend="0"/>.
class SoundEntryBase : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<SoundEntryBase>& type) {
        type.Name("Tarnwick::Core::SoundEntryBase")
            .Base<Engine::DataAsset>()
            .Field("m_Volume", &SoundEntryBase::m_Volume)
            .Field("m_SpatialBlend", &SoundEntryBase::m_SpatialBlend);
    }

    float volume() const { return m_Volume; }
    float spatialBlend() const { return m_SpatialBlend; }
    virtual Engine::Ref<Engine::AudioClip> clip() const = 0;

    void SetVolume(float volume) { m_Volume = volume; }
    void SetSpatialBlend(float blend) { m_SpatialBlend = blend; }

private:
    float m_Volume = 1;
    float m_SpatialBlend = 1;
};

/// A sound of one clip.
class SoundEntry : public SoundEntryBase {
public:
    static void Describe(Engine::Type<SoundEntry>& type) {
        type.Name("Tarnwick::Core::SoundEntry").Base<SoundEntryBase>().Field("m_Clip", &SoundEntry::m_Clip);
    }

    Engine::Ref<Engine::AudioClip> clip() const override { return m_Clip; }
    void SetClip(Engine::Ref<Engine::AudioClip> clip) { m_Clip = std::move(clip); }

private:
    Engine::Ref<Engine::AudioClip> m_Clip;
};

/// A sound drawn from weighted candidate clips each time it is asked for its clip.
class SoundEntryRandomized : public SoundEntryBase {
public:
    struct SoundProbability {
        static void Describe(Engine::Type<SoundProbability>& type) {
            type.Name("Tarnwick::Core::SoundEntryRandomized::SoundProbability")
                .Field("clip", &SoundProbability::clip)
                .Field("probability", &SoundProbability::probability);
        }
        Engine::Ref<Engine::AudioClip> clip;
        float probability = 0;
    };

    static void Describe(Engine::Type<SoundEntryRandomized>& type) {
        type.Name("Tarnwick::Core::SoundEntryRandomized")
            .Base<SoundEntryBase>()
            .Field("m_Clips", &SoundEntryRandomized::m_Clips);
    }

    /// A new draw: the first candidate whose running sum of weights passes a uniform number in [0, 1], or
    /// none when the weights do not reach it.
    Engine::Ref<Engine::AudioClip> clip() const override;
    /// Scales the weights so that they add up to 1; an authoring aid.
    void Normalize();

    std::vector<SoundProbability>& clips() { return m_Clips; }

private:
    std::vector<SoundProbability> m_Clips;
};

}  // namespace Tarnwick::Core
