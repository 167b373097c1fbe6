#pragma once
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Pose.h"
#include "engine/animation/PoseMatrices.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <map>
#include <string>
#include <string_view>

namespace Engine {

class AnimationLibrary;
class Skeleton;

/// Plays one clip at a time on a skeleton, without a controller: for props, cut scenes and previews. Seeking
/// moves without firing events; playing fires each event once as its time passes.
class ClipPlayer : public Object, public Animated {
public:
    explicit ClipPlayer(Ref<Skeleton> skeleton);
    /// Plays the library's clips by name on its skeleton.
    explicit ClipPlayer(Ref<AnimationLibrary> library);
    ~ClipPlayer() override;
    ClipPlayer(const ClipPlayer&) = delete;
    ClipPlayer& operator=(const ClipPlayer&) = delete;

    void Play(Ref<AnimationClip> clip, float time = 0);
    /// A clip of the library; an unknown name is logged and plays nothing.
    void Play(std::string_view clip, float time = 0);
    void Stop() { m_Playing = false; }
    void Seek(float time);
    bool isPlaying() const { return m_Playing; }
    /// Seconds since the start, counting every cycle of a looping clip.
    double time() const { return m_Time; }
    const Ref<AnimationClip>& clip() const { return m_Clip; }
    float speed = 1;

    template <class O, class F>
    void AddEventHandler(O* owner, const std::string& name, F&& handler) {
        m_Handlers[name].Add(owner, std::forward<F>(handler));
    }
    void RemoveEventHandlers(const void* owner);
    /// Raised once when a clip that does not loop reaches its end.
    Event<> Finished;

    void Advance(float deltaTime) override;
    const Pose& pose() const { return m_Pose; }
    const std::vector<Matrix4>& modelMatrices();
    const std::vector<Matrix4>& skinningMatrices();

private:
    void Resample();

    Ref<Skeleton> m_Skeleton;
    Ref<AnimationLibrary> m_Library;
    Ref<AnimationClip> m_Clip;
    ClipBinding m_Binding;
    double m_Time = 0;
    bool m_Playing = false;
    Pose m_Pose;
    PoseMatrices m_Matrices;
    std::map<std::string, Event<std::string_view>, std::less<>> m_Handlers;
};

}  // namespace Engine
