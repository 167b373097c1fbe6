/*
 * Moves one clip's time along and keeps the skeleton's pose in step with it. Playing, seeking and
 * advancing all end in a resample, which rebuilds the pose and marks the matrices stale. Events
 * are raised after that, so handlers see the new time and pose. The player is registered with the
 * animation system from construction to destruction.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Log.h"

namespace Engine {

ClipPlayer::ClipPlayer(Ref<Skeleton> skeleton) : m_Skeleton(std::move(skeleton)) {
    // An empty skeleton stands in for null, since later calls dereference it unchecked.
    if (!m_Skeleton) m_Skeleton = New<Skeleton>();
    m_Pose.ResetToBind(*m_Skeleton);
    AnimationSystem::Add(this);
}

ClipPlayer::ClipPlayer(Ref<AnimationLibrary> library) : ClipPlayer(library ? library->skeleton : Ref<Skeleton>()) {
    m_Library = std::move(library);
}

ClipPlayer::~ClipPlayer() { AnimationSystem::Remove(this); }

void ClipPlayer::Play(Ref<AnimationClip> clip, float time) {
    m_Clip = std::move(clip);
    // The binding must match the clip before Seek samples through it. A null clip stops playback
    // and leaves the bind pose.
    m_Binding = m_Clip ? m_Clip->Bind(*m_Skeleton) : ClipBinding{};
    m_Playing = static_cast<bool>(m_Clip);
    Seek(time);
}

void ClipPlayer::Play(std::string_view clip, float time) {
    Ref<AnimationClip> found = m_Library ? m_Library->FindClip(clip) : Ref<AnimationClip>();
    if (!found) {
        Log::Error("#Animation# {} has no clip '{}'", m_Library ? m_Library->path : "this player", clip);
        m_Playing = false;
        return;
    }
    Play(found, time);
}

void ClipPlayer::Seek(float time) {
    m_Time = time;
    Resample();
}

void ClipPlayer::RemoveEventHandlers(const void* owner) {
    for (auto& [name, handlers] : m_Handlers) handlers.RemoveAll(owner);
}

void ClipPlayer::Advance(float deltaTime) {
    if (!m_Playing || !m_Clip) return;
    double from = m_Time;
    m_Time += static_cast<double>(deltaTime) * speed;
    Resample();
    // The clip is held across the calls, so a handler that plays another clip cannot pull it away mid-list.
    Ref<AnimationClip> clip = m_Clip;
    clip->CollectEvents(from, m_Time, [this](const ClipEvent& event) {
        auto handlers = m_Handlers.find(event.name);
        if (handlers != m_Handlers.end()) handlers->second.Raise(event.argument);
    });
    // Only the step that crosses the end counts: with length 2, going from 1.9 to 2.1 finishes. A
    // handler that started another clip, or this one again from 0, fails the last tests.
    if (!clip->loop && from < clip->length && m_Time >= clip->length && m_Clip == clip) {
        m_Playing = false;
        Finished.Raise();
    }
}

void ClipPlayer::Resample() {
    m_Pose.ResetToBind(*m_Skeleton);
    if (m_Clip) m_Clip->Sample(m_Time, m_Binding, m_Pose);
    m_Matrices.Invalidate();
}

const std::vector<Matrix4>& ClipPlayer::modelMatrices() { return m_Matrices.model(*m_Skeleton, m_Pose); }

const std::vector<Matrix4>& ClipPlayer::skinningMatrices() { return m_Matrices.skinning(*m_Skeleton, m_Pose); }

}  // namespace Engine
