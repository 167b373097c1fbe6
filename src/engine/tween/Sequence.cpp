/*
 * Builds a timeline by adding child tweens and callbacks, each with a start time, to the
 * sequence's record. The additions funnel into Place or InsertCallback, which stretch the total
 * duration as needed. Building must be finished before the sequence starts; later additions are
 * ignored.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/tween/TweenRunner.h"

namespace Engine {

using detail::TweenRunner;

Sequence Sequence::Create(Object* owner) {
    detail::TweenCore& core = Acquire(owner, detail::TweenKind::Sequence);
    // The timeline itself runs evenly; easing is left to the children.
    core.ease.ease = Ease::Linear;
    return Sequence(&core);
}

void Sequence::Place(float time, Tween tween) {
    auto* core = Live();
    auto* child = tween.Live();
    // A timeline that has begun is fixed: its callbacks and children are walked while it plays.
    if (!core || core->started || !child || child == core || child->parent || child->started) return;
    TweenRunner::Get().Adopt(*core, *child);
    // A child placed at 1 s with a 0.5 s delay and two loops of 2 s ends at 5.5 s.
    const float end = time + child->delay + static_cast<float>(TweenRunner::FullDuration(*child));
    core->items.push_back({time, child, child->life, {}});
    core->sequenceDuration = std::max(core->sequenceDuration, end);
}

Sequence& Sequence::Append(Tween tween) {
    if (auto* core = Live()) {
        // Remembered in this handle, not in the shared record, so Join must follow on the same
        // handle or a later copy of it.
        m_LastStart = core->sequenceDuration;
        Place(m_LastStart, tween);
    }
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    Place(m_LastStart, tween);
    return *this;
}

Sequence& Sequence::Insert(float time, Tween tween) {
    Place(time < 0 ? 0 : time, tween);
    return *this;
}

void Sequence::ShiftAll(float seconds) {
    auto* core = Live();
    if (!core || core->started) return;
    for (detail::SequenceItem& item : core->items) item.start += seconds;
    core->sequenceDuration += seconds;
    // Moves along with the items, so a later Join still lines up with the last appended tween.
    m_LastStart += seconds;
}

Sequence& Sequence::Prepend(Tween tween) {
    auto* child = tween.Live();
    // Checked before shifting, or a refused child would leave an empty gap at the front.
    if (!child || child->parent || child->started) return *this;
    ShiftAll(child->delay + static_cast<float>(TweenRunner::FullDuration(*child)));
    Place(0, tween);
    // Place added the item at the back; this turns A, B, P into P, A, B.
    if (auto* core = Live()) std::rotate(core->items.rbegin(), core->items.rbegin() + 1, core->items.rend());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Adds length without an item, and leaves the start used by Join alone.
    if (auto* core = Live(); core && !core->started) core->sequenceDuration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    ShiftAll(std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> action) {
    if (auto* core = Live()) InsertCallback(core->sequenceDuration, std::move(action));
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> action) {
    if (auto* core = Live(); core && !core->started) {
        core->items.push_back({time < 0 ? 0 : time, nullptr, 0, std::move(action)});
        core->sequenceDuration = std::max(core->sequenceDuration, time);
    }
    return *this;
}

}  // namespace Engine
