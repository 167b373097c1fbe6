#pragma once
#include "engine/inject/Container.h"
#include "framework/gui/references/GUIMenu.h"

namespace Tarnwick::Core {

/// A lazy reference to a window of class T: it finds the window when first read and keeps it from then on.
/// `Value` only looks in the scene; `GetValueAsync` also loads a window that only the list of window templates has.
template <class T>
class GUIReference : public Engine::Object {
public:
    GUIReference(Engine::Ref<GUIMenu> guiMenu, Engine::Ref<Engine::Container> container)
        : m_GuiMenu(std::move(guiMenu)), m_Container(std::move(container)) {}

    /// The scene's window, or none; never loads, and tries again on the next read.
    Engine::Ref<T> Value() {
        if (m_HasValue) return m_Value;
        m_Value = Resolve();
        m_HasValue = static_cast<bool>(m_Value);
        return m_Value;
    }

    Engine::Task<Engine::Ref<T>> GetValueAsync() {
        if (m_HasValue) co_return m_Value;
        m_Value = Resolve();
        if (!m_Value) m_Value = co_await m_GuiMenu->template GetGuiAsync<T>(m_Container);
        m_HasValue = static_cast<bool>(m_Value);
        co_return m_Value;
    }

private:
    Engine::Ref<T> Resolve() const { return m_Container ? m_Container->template Resolve<T>() : Engine::Ref<T>(); }

    Engine::Ref<GUIMenu> m_GuiMenu;
    Engine::Ref<Engine::Container> m_Container;
    bool m_HasValue = false;
    Engine::Ref<T> m_Value;
};

}  // namespace Tarnwick::Core
