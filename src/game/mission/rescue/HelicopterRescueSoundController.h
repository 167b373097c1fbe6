#pragma once
#include "engine/scene/Component.h"

namespace Engine {
class AudioSource;
}

namespace Tarnwick::Core {
class SoundEntryBase;
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {

/// The rescue helicopter's sounds: its engine, the rope dropping from the door and the hand grabbing it.
class HelicopterRescueSoundController : public Engine::Component {
public:
    static void Describe(Engine::Type<HelicopterRescueSoundController>& type);
    void Construct(Engine::Ref<Tarnwick::Core::SoundsManager> sounds) { mSoundManager = std::move(sounds); }

    /// The engine's loop on the helicopter's own source.
    void PlayEngineSound();
    void PlayRopeGrabSound(Engine::Vector3 handPosition);
    /// The clip's event as the rope leaves the door.
    void OnRopeDropped();

private:
    void LateUpdate() override;
    void OnDestroy() override;
    /// The rope's door, which flies with the helicopter.
    Engine::Vector3 HelicopterPosition() const;

    Engine::Ref<Tarnwick::Core::SoundEntryBase> mEngineLoop;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> mRopeDrop;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> mRopeGrab;
    Engine::Ref<Engine::Transform> mRopeDropSoundPosition;
    /// Made when the engine starts.
    Engine::Ref<Engine::AudioSource> mEngineAudioSource;
    Engine::Ref<Tarnwick::Core::SoundsManager> mSoundManager;
};

}  // namespace Kelvo
