/*
 * Holds one pose and one pause flag for the process. Setting the pose stores it before pushing it
 * to the sound device, so a pose set while no device is open is kept for a later `Apply`. A change
 * of pause goes to the registered sources instead, which re-read the flag as they refresh.
 */
#include "engine/audio/AudioListener.h"

#include <AL/al.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"

namespace Engine {

namespace {
struct Pose {
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
    bool paused = false;
};

Pose& pose() {
    static Pose instance;
    return instance;
}
}  // namespace

void AudioListener::SetPose(Vector3 position, Quaternion rotation) {
    pose().position = position;
    pose().rotation = rotation;
    Apply();
}

Vector3 AudioListener::position() { return pose().position; }

void AudioListener::Apply() {
    if (!AudioDevice::available()) return;
    // The device's space is right-handed: z turns round.
    Vector3 at = pose().rotation * Vector3{0, 0, 1}, up = pose().rotation * Vector3{0, 1, 0};
    // Forward, then up, as OpenAL expects; the identity rotation gives forward (0, 0, -1) and up
    // (0, 1, 0).
    const float orientation[] = {at.x, at.y, -at.z, up.x, up.y, -up.z};
    alListener3f(AL_POSITION, pose().position.x, pose().position.y, -pose().position.z);
    alListenerfv(AL_ORIENTATION, orientation);
}

bool AudioListener::paused() { return pose().paused; }

void AudioListener::SetPaused(bool paused) {
    if (pose().paused == paused) return;
    pose().paused = paused;
    for (AudioSource* source : AudioSource::All()) source->Refresh();
}

}  // namespace Engine
