#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

// What the cards show and open with, named once for all of them.
namespace Engine {
class Button;
class GameObject;
class Image;
class RawImage;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class EventAggregator;
class GUIAnimator;
class GUIMenu;
class GUIModule;
class LocalizationModule;
class MenuTexturesLoader;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class FeatureData;

/// One card of the hub's feature carousel, rented from the pool: it shows its feature record, marks it seen the first
/// time it is the card on show, and opens its feature when pressed.
class FeatureWidgetRecord : public Engine::Component {
public:
    static void Describe(Engine::Type<FeatureWidgetRecord>& type);

    virtual void Show();
    virtual void Hide();
    virtual void Initialize(Engine::Ref<FeatureData> data);
    virtual void BeforeReturnToPool();
    void InstantHide();
    bool isShown() const { return m_IsShown; }
    bool isBusy() const;
    const Engine::Ref<FeatureData>& data() const { return m_Data; }

protected:
    void OnDisable() override;
    virtual void OnButtonClicked() {}

private:
    void ConnectClicks(bool connect);

    Engine::Ref<Tarnwick::Core::GUIAnimator> m_WindowAnimator;
    Engine::Ref<Engine::Button> m_Button;
    bool m_ConnectedClicks = false;
    Engine::Ref<FeatureData> m_Data;
    bool m_IsShown = false;
};

}  // namespace Kelvo
