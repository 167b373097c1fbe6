/*
 * Plays the three rescue sounds through the sounds manager, and skips a sound when the manager or
 * its entry is unset. The engine has a source of its own that LateUpdate keeps moving with the
 * helicopter, while the rope sounds are played once at the point given when they start.
 */
#include "game/mission/rescue/HelicopterRescueSoundController.h"

#include "engine/audio/AudioSource.h"
#include "framework/core/sound/SoundsManager.h"

namespace Kelvo {

KELVO_REGISTER(HelicopterRescueSoundController);

void HelicopterRescueSoundController::Describe(Engine::Type<HelicopterRescueSoundController>& type) {
    type.Name("Kelvo::HelicopterRescueSoundController")
        .Base<Engine::Component>()
        .Field("engineLoop", &HelicopterRescueSoundController::mEngineLoop)
        .Field("ropeDrop", &HelicopterRescueSoundController::mRopeDrop)
        .Field("ropeGrab", &HelicopterRescueSoundController::mRopeGrab)
        .Field("ropeDropSoundPosition", &HelicopterRescueSoundController::mRopeDropSoundPosition)
        .Method("OnRopeDropped", &HelicopterRescueSoundController::OnRopeDropped);
}

void HelicopterRescueSoundController::PlayEngineSound() {
    if (!mSoundManager || !mEngineLoop) return;
    // The source is made on first use and kept, so a second call plays on the same one.
    if (!mEngineAudioSource) mEngineAudioSource = Engine::New<Engine::AudioSource>();
    mEngineAudioSource->SetPosition(HelicopterPosition());
    mSoundManager->PlayEffect(mEngineAudioSource, mEngineLoop, 0, true, false, 1);
}

void HelicopterRescueSoundController::LateUpdate() {
    // The engine is heard from where the helicopter is.
    if (mEngineAudioSource) mEngineAudioSource->SetPosition(HelicopterPosition());
}

// Without a door transform, the position of this component is used.
Engine::Vector3 HelicopterRescueSoundController::HelicopterPosition() const {
    return mRopeDropSoundPosition ? mRopeDropSoundPosition->position() : transform().position();
}

// Nothing else in this class ends the engine sound, so it is stopped here.
void HelicopterRescueSoundController::OnDestroy() {
    if (mEngineAudioSource) mEngineAudioSource->Stop();
}

void HelicopterRescueSoundController::PlayRopeGrabSound(Engine::Vector3 handPosition) {
    if (mSoundManager && mRopeGrab) mSoundManager->PlayEffectOnce(handPosition, mRopeGrab);
}

void HelicopterRescueSoundController::OnRopeDropped() {
    if (mSoundManager && mRopeDrop) mSoundManager->PlayEffectOnce(HelicopterPosition(), mRopeDrop);
}

}  // namespace Kelvo
