/*
 * Gathers the windows directly under a menu object, binds them for injection, and answers requests
 * for windows by class. InstallBindings has to run first: it fills the window list and the
 * container that Start, GetExistingWindow and LoadWindowAsync then read. A class with no window in
 * the scene goes through LoadWindowAsync, which looks up its template in the GUIReferences asset
 * and instantiates it under the menu.
 */
#include "framework/gui/references/GUIMenu.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/scene/DefinitionAssets.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Transform.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIReferences.h"
#include "framework/gui/windows/GUIDialog.h"
#include "framework/gui/windows/GuiNames.h"

namespace Tarnwick::Core {

KELVO_REGISTER(GUIMenu);
KELVO_REGISTER(GUIReferences::WindowReference);
KELVO_REGISTER(GUIReferences);

const Engine::AssetReference* GUIReferences::GetAssetReference(const std::type_info& windowType) const {
    // An entry whose class name resolves to no type is skipped, so one stale name does not hide
    // the entries after it. The result points into `list` and is valid only while that vector is
    // unchanged.
    for (const WindowReference& entry : list)
        if (const Engine::TypeInfo* type = entry.getType(); type && type->id == windowType)
            return &entry.assetReference;
    return nullptr;
}

void GUIMenu::InstallBindings(Engine::Container& container) {
    m_Container = Engine::Weak<Engine::Container>(&container);
    // Starting from an empty list lets a second install replace the first instead of listing
    // windows twice.
    m_Windows.clear();
    for (size_t i = 0; i < transform().childCount(); ++i) {
        Engine::Ref<GUIWindow> window = transform().GetChild(i).gameObject().GetComponent<GUIWindow>();
        if (!window) continue;
        container.Bind(window.As<Engine::Object>());
        m_Windows.emplace_back(window);
    }
}

void GUIMenu::Start() {
    // Dialogs that are open when the scene starts join the stack.
    for (const auto& weak : m_Windows) {
        Engine::Ref<GUIDialog> dialog = weak.Lock().As<GUIDialog>();
        // Uses the module handed over by Construct, so injection must come before Start.
        if (dialog && dialog->gameObject().activeInHierarchy()) m_GuiModule->AddShownDialog(dialog);
    }
}

Engine::Ref<GUIWindow> GUIMenu::GetExistingWindow(const std::type_info& type) const {
    // The class must match exactly: asking for a base class does not find a window of a derived
    // one. With two windows of one class, the earlier child wins.
    for (const auto& weak : m_Windows)
        if (Engine::Ref<GUIWindow> window = weak.Lock(); window && GuiNames::ClassOf(*window) == type) return window;
    Engine::Log::Error("Window {} was not found in scene", GuiNames::TypeName(type));
    return {};
}

const GUIReferences* GUIMenu::guiReferences() {
    // A load that gives nothing leaves the field empty, so the next call tries again.
    if (!m_GuiReferencesValue)
        m_GuiReferencesValue = Engine::DefinitionAssets::Load<GUIReferences>(m_GuiReferencesPath);
    return m_GuiReferencesValue.get();
}

Engine::Task<Engine::Ref<Engine::GameObject>> GUIMenu::LoadWindowAsync(const std::type_info* windowType,
                                                                       Engine::Ref<Engine::Container> container) {
    const std::type_info& type = *windowType;
    // The caller's container takes precedence; the menu's own is only the fallback.
    if (!container) container = m_Container.Lock();
    const std::string name = GuiNames::TypeName(type);
    const GUIReferences* references = guiReferences();
    const Engine::AssetReference* reference = references ? references->GetAssetReference(type) : nullptr;
    // An unlisted class is an ordinary outcome and gives an empty result, while a listed one that
    // cannot be loaded throws.
    if (!reference) {
        Engine::Log::Error("Window {} is not in addressable assets", name);
        co_return Engine::Ref<Engine::GameObject>();
    }
    Engine::Log::Info("Start Window {} loading from addressable assets", name);
    if (!reference->IsValidKey()) throw std::runtime_error("Window " + name + " has an invalid template key");
    // The key names the template's file, as asset keys do; the scene reader takes its path without the extension.
    std::string_view path = reference->key;
    if (path.ends_with(".xml")) path.remove_suffix(4);
    Engine::Ref<Engine::GameObject> prefab = Engine::SceneFile::Prefab(path);
    if (!prefab) throw std::runtime_error("Window " + name + " template '" + reference->key + "' could not be loaded");
    Engine::Log::Info("End Window {} loading from addressable assets", name);
    if (!container) throw std::runtime_error("Window " + name + " has no container to be injected from");
    // The new window becomes a child of the menu but is not added to m_Windows here, so
    // GetExistingWindow does not find it.
    Engine::Ref<Engine::GameObject> instance = container->Instantiate(*prefab, &transform());
    Engine::Log::Info("Instantiated Window {} from addressable assets under {}", name, gameObject().name());
    co_return instance;
}

}  // namespace Tarnwick::Core
