#pragma once
#include "engine/core/Math.h"

namespace Engine {

/// The device's tilt: the gyroscope's gravity vector and the accelerometer, in units of g. A desktop has neither
/// sensor, so the readings stay zero until a device (or a test) reports them with `SetReadings`.
class Motion {
public:
    static bool hasGyroscope() { return s_HasGyroscope; }
    static bool gyroEnabled() { return s_GyroEnabled; }
    static void EnableGyro(bool on) { s_GyroEnabled = on && s_HasGyroscope; }
    static Vector3 gravity() { return s_Gravity; }
    static Vector3 acceleration() { return s_Acceleration; }
    static void SetReadings(bool hasGyroscope, Vector3 gravity, Vector3 acceleration) {
        s_HasGyroscope = hasGyroscope;
        s_Gravity = gravity;
        s_Acceleration = acceleration;
        if (!hasGyroscope) s_GyroEnabled = false;
    }

private:
    static inline bool s_HasGyroscope = false;
    static inline bool s_GyroEnabled = false;
    static inline Vector3 s_Gravity{0, 0, 0};
    static inline Vector3 s_Acceleration{0, 0, 0};
};

}  // namespace Engine
