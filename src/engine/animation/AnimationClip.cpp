/*
 * Samples keyframed clips into a pose and finds the events that a stretch of playing time passes.
 * Bind resolves bone names to indices once per skeleton, so that Sample can work by index on each
 * step. Sample folds the running time into the clip with LocalTime, while CollectEvents takes the
 * unfolded time, because it must see how many cycles were crossed.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/animation/Pose.h"
#include "engine/animation/Skeleton.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

Vector3 Mix(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
Quaternion Mix(const Quaternion& a, const Quaternion& b, float t) { return glm::slerp(a, b, t); }

}  // namespace

template <class V>
V KeyTrack<V>::Sample(float time) const {
    // The track must hold a key: front() of an empty vector is undefined, which is why
    // AnimationClip::Sample asks empty() first.
    if (time <= times.front()) return values.front();
    if (time >= times.back()) return values.back();
    // The first key later than `time`; the two checks above keep both it and its predecessor in
    // range. With keys at 0, 1 and 3, time 2 gives next = 2, at = 1 and t = 0.5.
    size_t next = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
    size_t at = next - 1;
    if (interpolation == KeyInterpolation::Step) return values[at];
    float span = times[next] - times[at];
    float t = span > 0 ? (time - times[at]) / span : 1.f;
    return Mix(values[at], values[next], t);
}

template struct KeyTrack<Vector3>;
template struct KeyTrack<Quaternion>;

void AnimationClip::AddEvent(ClipEvent event) {
    auto at = std::upper_bound(m_Events.begin(), m_Events.end(), event.time,
                               [](float time, const ClipEvent& e) { return time < e.time; });
    m_Events.insert(at, std::move(event));
}

ClipBinding AnimationClip::Bind(const Skeleton& skeleton) const {
    ClipBinding binding(tracks.size());
    for (size_t i = 0; i < tracks.size(); ++i) binding[i] = skeleton.FindBone(tracks[i].bone);
    return binding;
}

float AnimationClip::LocalTime(double time) const {
    if (length <= 0) return 0;
    if (!loop) return static_cast<float>(std::clamp(time, 0.0, static_cast<double>(length)));
    // fmod keeps the sign of the time, so negative times need the shift: with length 2, -0.5
    // becomes 1.5.
    double wrapped = std::fmod(time, static_cast<double>(length));
    if (wrapped < 0) wrapped += length;
    return static_cast<float>(wrapped);
}

void AnimationClip::Sample(double time, const ClipBinding& binding, Pose& pose) const {
    float local = LocalTime(time);
    const size_t count = std::min(binding.size(), tracks.size());
    for (size_t i = 0; i < count; ++i) {
        int bone = binding[i];
        // A bone index may be -1, or lie beyond a pose that has fewer bones than the skeleton
        // bound to.
        if (bone < 0 || bone >= pose.boneCount()) continue;
        const BoneTrack& track = tracks[i];
        BoneTransform& into = pose.local(bone);
        if (!track.position.empty()) into.position = track.position.Sample(local);
        if (!track.rotation.empty()) into.rotation = glm::normalize(track.rotation.Sample(local));
        if (!track.scale.empty()) into.scale = track.scale.Sample(local);
    }
}

void AnimationClip::CollectEvents(double from, double to, const std::function<void(const ClipEvent&)>& fire) const {
    if (m_Events.empty() || to <= from) return;
    if (!loop || length <= 0) {
        if (from > length) return;
        // With length 1, the step from 0.9 to 1 fires an event at 1 although the range is half
        // open; the next step, from 1, is held back by the check below.
        bool reachesEnd = to >= length;
        for (const ClipEvent& event : m_Events) {
            bool inside = event.time >= from && (event.time < to || (reachesEnd && event.time <= length));
            // An event at the very end fires once: on the step that reaches the end, not on later ones.
            if (inside && !(event.time >= length && from >= length)) fire(event);
        }
        return;
    }
    const double cycleLength = length;
    // With length 2, the range 3.5 to 4.5 touches cycles 1 and 2: an event at 1.8 fires at 3.8,
    // and one at 0.3 fires at 4.3.
    for (double cycle = std::floor(from / cycleLength); cycle * cycleLength < to; ++cycle) {
        double start = cycle * cycleLength;
        for (const ClipEvent& event : m_Events) {
            double at = start + event.time;
            if (at >= from && at < to && event.time < length) fire(event);
        }
    }
}

}  // namespace Engine
