#pragma once
#include <functional>
#include <utility>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Kelvo {

/// One choice in an alliance picker (an emblem, a country): its picture, highlighted while it is the chosen one; a
/// tap chooses it. The kinds differ only in how a choice is drawn.
template <class TKey>
class AlliancePickerRecordOf : public Engine::Component {
public:
    using Select = std::function<void(TKey)>;

    void Initialize(TKey key, const TKey& current, Select select) {
        m_Key = std::move(key);
        m_Select = std::move(select);
        m_Highlight->SetActive(m_Key == current);
        ShowKey(m_Key);
        if (m_Connected) return;
        // Read at tap time: the record is initialised again whenever the choice moves.
        m_Button->onClick.Add(this, [this] {
            if (auto select = m_Select) select(m_Key);
        });
        m_Connected = true;
    }

    void BeforeHide() {
        m_Select = nullptr;
        m_Key = TKey();
        if (std::exchange(m_Connected, false)) m_Button->onClick.RemoveAll(this);
    }

    const TKey& key() const { return m_Key; }

protected:
    /// Draws the choice into the record.
    virtual void ShowKey(const TKey& key) = 0;

    void OnDestroy() override {
        BeforeHide();
        Engine::Component::OnDestroy();
    }

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::GameObject> m_Highlight;
    Engine::Ref<Engine::Image> m_Texture;

private:
    TKey m_Key{};
    Select m_Select;
    bool m_Connected = false;
};

}  // namespace Kelvo
