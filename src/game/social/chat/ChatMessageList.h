#pragma once
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "framework/core/pools/GuiPool.h"

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIPooledTable;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class Chat;
class ChatRecord;
class KelvoChatMessage;
class PreloadedNameCharactersManager;

/// A chat channel's whole history in a scrolled list: only the lines in view exist, rented from the menu's pool,
/// each as high as its message needs; a rebuild scrolls to the newest line at the bottom. The characters of names,
/// texts and news are asked of the system font before the lines draw them, each text once.
class ChatMessageList : public Engine::Component {
public:
    static void Describe(Engine::Type<ChatMessageList>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<Chat>> chat,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<PreloadedNameCharactersManager>> names);

    /// The kind of line the list rents; the alliance chat's unless its window chooses another.
    template <class Record>
    void UseRecords() {
        m_Rent = [](Tarnwick::Core::GuiPool& pool, Engine::Transform* parent) {
            return pool.Rent<Record>(parent).template As<ChatRecord>();
        };
    }
    /// Shows the messages, oldest first, and scrolls to the last when they are more than the view holds.
    void Show(std::vector<Engine::Ref<KelvoChatMessage>> messages);
    /// Gives every line back to the pool.
    void Clear();
    /// Keeps the end of the list in view, for a view that changes its size.
    void ScrollToEnd();
    bool empty() const { return m_Messages.empty(); }

private:
    void OnDisable() override;
    Engine::Ref<Engine::GameObject> GetItem(int index);
    void FreeItem(const Engine::Ref<Engine::GameObject>& item);
    float viewHeight() const;
    void PreloadChatCharacters();

    /// The scrolled content; the table lays its lines out in it.
    Engine::Ref<Engine::RectTransform> m_ScrollContentRectTransform;
    Engine::Ref<Tarnwick::Core::GUIPooledTable> m_ChatPooledTable;
    /// Its width is every line's width.
    Engine::Ref<Engine::RectTransform> m_ChatContent;
    /// The sprite atlas the lines draw emoticons from; its characters are never asked of the font.
    std::string m_EmoticonAsset;

    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<Chat> m_Chat;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<PreloadedNameCharactersManager> m_Names;
    std::vector<Engine::Ref<KelvoChatMessage>> m_Messages;
    /// The texts whose characters the system font was asked for already.
    std::set<std::string> m_PreloadedTexts;
    /// The characters of the emoticons, read at the first show.
    std::optional<std::vector<std::string>> m_Emoticons;
    std::function<Engine::Ref<ChatRecord>(Tarnwick::Core::GuiPool&, Engine::Transform*)> m_Rent;
};

}  // namespace Kelvo
