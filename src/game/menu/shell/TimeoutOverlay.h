#pragma once
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/gui/windows/GUIOverlay.h"

namespace Kelvo {

/// A notice that slides in from the edge while a timed-out request is tried again: in, a second still, out, gone.
/// It leaves the back key alone.
class TimeoutOverlay : public Tarnwick::Core::GUIOverlay {
public:
    static void Describe(Engine::Type<TimeoutOverlay>& type) {
        type.Name("Kelvo::TimeoutOverlay")
            .Base<Tarnwick::Core::GUIOverlay>()
            .Field("m_RecordRectTransform", &TimeoutOverlay::m_RecordRectTransform)
            .Field("m_Text", &TimeoutOverlay::m_Text);
    }

    /// A further call while shown only rewrites the text.
    void ShowOverlay(int retryNumber);
    bool isIncludedInBackButtonSystem() const override { return false; }

protected:
    void OnDisable() override;
    void Initialize() override;
    void Update() override;

private:
    void Slide(float x, std::function<void()> then);

    Engine::Ref<Engine::RectTransform> m_RecordRectTransform;
    Engine::Ref<Engine::Text> m_Text;
    Engine::Tween m_Tween;
    bool m_CycleStarted = false;
};

}  // namespace Kelvo
