#pragma once
#include <cstdint>
#include <vector>

namespace Engine {

template <class T>
class Type;
template <class E>
class EnumType;

/// What a curve does before its first key and after its last.
enum class WrapMode : uint8_t { Clamp, Loop, PingPong };
void Describe(EnumType<WrapMode>& type);

/// One point of a curve with the slopes that arrive at it and leave it. An infinite slope holds the value
/// until the next key, for stepped curves.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    static void Describe(Type<Keyframe>& type);
};

/// A curve of keys joined by cubic Hermite segments. Values may leave 0..1, so eases that overshoot or end
/// elsewhere than 1 are curves like any other.
class AnimationCurve {
public:
    static void Describe(Type<AnimationCurve>& type);

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    /// From 0 to 1 as time goes from 0 to 1, slow at both ends: what a curve eases by until its prefab sets it.
    static AnimationCurve UnitEaseInOut();
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    /// The value at a time; 0 for a curve without keys.
    float Evaluate(float time) const;
    /// Adds a key in time order; a key at the time of an existing one replaces it. Returns its index.
    int AddKey(const Keyframe& key);
    void RemoveKey(int index);
    const std::vector<Keyframe>& keys() const { return m_Keys; }
    int length() const { return static_cast<int>(m_Keys.size()); }

    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

private:
    float WrapTime(float time) const;
    void SortKeys();

    std::vector<Keyframe> m_Keys;
};

}  // namespace Engine
