#pragma once
#include "engine/tween/Tween.h"

namespace Engine {

/// A tween made of other tweens and callbacks on one timeline. A child's start values are read when the
/// timeline first reaches it, so a child appended after another on the same value starts where that one ends.
/// The sequence owns its children: they no longer run on their own, and die with it.
class Sequence : public Tween {
public:
    Sequence() = default;
    static Sequence Create(Object* owner);

    /// After everything added so far.
    Sequence& Append(Tween tween);
    /// At the start of the last appended item, so the two run together.
    Sequence& Join(Tween tween);
    Sequence& Insert(float time, Tween tween);
    Sequence& Prepend(Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> action);
    Sequence& InsertCallback(float time, std::function<void()> action);

private:
    explicit Sequence(detail::TweenCore* core) : Tween(core) {}
    void Place(float time, Tween tween);
    void ShiftAll(float seconds);
    float m_LastStart = 0;
};

}  // namespace Engine
