/*
 * Gives carousel cards their shared life: take a record, connect the button, show or hide through
 * the animator, and undo both before going back to the pool. Derived cards extend these steps and
 * call the base versions.
 */
#include "game/menu/features/carousel/FeatureWidgetRecord.h"

#include "engine/ui/Button.h"
#include "framework/gui/animators/GUIAnimator.h"
#include "game/menu/features/section/FeatureData.h"

namespace Kelvo {

KELVO_REGISTER(FeatureWidgetRecord);

void FeatureWidgetRecord::Describe(Engine::Type<FeatureWidgetRecord>& type) {
    type.Name("Kelvo::FeatureWidgetRecord")
        .Base<Engine::Component>()
        .Field("m_WindowAnimator", &FeatureWidgetRecord::m_WindowAnimator)
        .Field("m_Button", &FeatureWidgetRecord::m_Button);
}

void FeatureWidgetRecord::Initialize(Engine::Ref<FeatureData> data) {
    m_Data = std::move(data);
    ConnectClicks(true);
}

void FeatureWidgetRecord::Show() {
    if (m_WindowAnimator) m_WindowAnimator->AnimateShow();
    m_IsShown = true;
    if (m_Data && !m_Data->wasSeen()) m_Data->SetSeen();
}

void FeatureWidgetRecord::Hide() {
    m_IsShown = false;
    if (m_WindowAnimator) m_WindowAnimator->AnimateHide();
}

void FeatureWidgetRecord::InstantHide() {
    m_IsShown = false;
    if (m_WindowAnimator) m_WindowAnimator->InstantEndState(false);
}

void FeatureWidgetRecord::BeforeReturnToPool() {
    InstantHide();
    ConnectClicks(false);
}

bool FeatureWidgetRecord::isBusy() const { return m_WindowAnimator && m_WindowAnimator->isBusy(); }

// A disabled card counts as hidden, so ShowFeature will show it again later.
void FeatureWidgetRecord::OnDisable() { m_IsShown = false; }

// The flag makes repeated calls harmless, as when a reused card is initialized again without a
// return to the pool. OnButtonClicked is virtual, so the one handler reaches the derived card's
// override.
void FeatureWidgetRecord::ConnectClicks(bool connect) {
    if (!m_Button || connect == m_ConnectedClicks) return;
    m_ConnectedClicks = connect;
    if (connect)
        m_Button->onClick.Add(this, &FeatureWidgetRecord::OnButtonClicked);
    else
        m_Button->onClick.Remove(this, &FeatureWidgetRecord::OnButtonClicked);
}

}  // namespace Kelvo
