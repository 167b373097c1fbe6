#pragma once
#include <cstdint>

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace Engine

namespace Kelvo {

class IStoreData;

/// A big button of the stores tab, one per currency store: the store's look, the player's balance of its currencies
/// and a badge when it has news. A tap opens the store, or says what unlocks it.
class StoreButton : public Engine::Component {
public:
    static void Describe(Engine::Type<StoreButton>& type);
    /// The height of a row of the tab's two columns.
    static constexpr float kRowHeight = 445;

    /// The button's store; none while the store does not exist.
    virtual Engine::Ref<IStoreData> storeData() const { return {}; }
    /// Wires the click, once.
    virtual void FirstInitialize() = 0;
    /// Refreshes the look each time the tab shows.
    virtual void Initialize() = 0;
    /// Takes the place of `index` in the tab's two columns.
    void SetPosition(int32_t index);

protected:
    virtual void SetLocked(bool locked);
    void OnDestroy() override;

    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::GameObject> m_NormalLook;
    Engine::Ref<Engine::GameObject> m_LockedLook;
    bool m_IsLocked = false;
};

}  // namespace Kelvo
