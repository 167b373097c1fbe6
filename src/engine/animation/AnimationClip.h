#pragma once
#include "engine/animation/BoneTransform.h"
#include "engine/core/Object.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {

class Pose;
class Skeleton;

enum class KeyInterpolation : uint8_t { Linear, Step };

/// Keys of one channel of one bone, in time order.
template <class V>
struct KeyTrack {
    std::vector<float> times;
    std::vector<V> values;
    KeyInterpolation interpolation = KeyInterpolation::Linear;

    bool empty() const { return times.empty(); }
    V Sample(float time) const;
};

/// The keyed channels of one bone; an empty channel leaves the pose's value alone.
struct BoneTrack {
    std::string bone;
    KeyTrack<Vector3> position;
    KeyTrack<Quaternion> rotation;
    KeyTrack<Vector3> scale;
};

/// A moment of a clip that calls a method of the same name on its owner, with an optional text.
struct ClipEvent {
    float time = 0;
    std::string name;
    std::string argument;
};

/// For each track of a clip, the bone it moves in one skeleton (-1 for none).
using ClipBinding = std::vector<int>;

/// A keyframed motion: tracks per bone, a length, whether it loops, and its events in time order.
class AnimationClip : public Object {
public:
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<BoneTrack> tracks;

    const std::vector<ClipEvent>& events() const { return m_Events; }
    /// Keeps events sorted by time; events at one time keep the order they were added in.
    void AddEvent(ClipEvent event);

    ClipBinding Bind(const Skeleton& skeleton) const;
    /// The time inside the clip: wrapped for a looping clip, held at the ends otherwise.
    float LocalTime(double time) const;
    /// Writes the keyed channels at `time` (wrapped or held) into the bones the binding names.
    void Sample(double time, const ClipBinding& binding, Pose& pose) const;
    /// Calls `fire` for every event in [from, to) of the running time, every cycle of a looping clip; a clip
    /// that does not loop fires its events at its very end once, when the time reaches it.
    void CollectEvents(double from, double to, const std::function<void(const ClipEvent&)>& fire) const;

private:
    std::vector<ClipEvent> m_Events;
};

}  // namespace Engine
