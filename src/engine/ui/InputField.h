#pragma once
#include <span>
#include <string>

#include "engine/core/Event.h"
#include "engine/input/TextCaret.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Image;
class Text;

enum class ContentType : uint8_t {
    Standard,
    IntegerNumber,
    DecimalNumber,
    Alphanumeric,
    Name,
    EmailAddress,
    Password,
    Pin
};
void Describe(EnumType<ContentType>& type);

/// A line of text the player types into while it is selected: a caret, a selection that typing replaces (all of
/// the text when the field is first selected), UTF-8 throughout, paste, a content type that filters what may be
/// typed (a password or pin shows dots), and a character limit. Enter submits. It draws through its text
/// component and shows the placeholder while empty.
class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler {
public:
    static void Describe(Type<InputField>& type) {
        type.Name("Engine::InputField")
            .Base<Selectable>()
            .Field("text", &InputField::m_Text)
            .Field("textComponent", &InputField::m_TextComponent)
            .Field("placeholder", &InputField::m_Placeholder)
            .Field("contentType", &InputField::m_ContentType)
            .Field("characterLimit", &InputField::m_CharacterLimit)
            .Field("caretColor", &InputField::m_CaretColor);
    }

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onSubmit;
    Event<const std::string&> onEndEdit;
    /// The field took the focus, or gave it up.
    Event<> onSelect;
    Event<> onDeselect;

    const std::string& text() const { return m_Text; }
    /// Sets the text, cut to the limit and filtered by the content type; `notify` false raises nothing.
    void SetText(std::string text, bool notify = true);
    void SetContentType(ContentType type);
    /// Code points at most; 0 for no limit.
    void SetCharacterLimit(int limit);
    void SetTextComponent(Ref<Text> text);
    void SetPlaceholder(Ref<Graphic> placeholder);
    bool isFocused() const { return m_Focused; }
    /// The caret and the other end of the selection, as byte offsets.
    size_t caret() const { return m_Caret.caret(); }
    size_t selectionAnchor() const { return m_Anchor; }

    /// Types the edits of a frame, as the selected field does each frame from the input system.
    void Type(std::span<const TextEdit> edits);
    void Submit();

    void OnPointerClick(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnUpdateSelected() override;

protected:
    void Start() override;

private:
    bool Accepts(std::string_view character) const;
    std::string Filter(std::string_view text) const;
    void DeleteSelection();
    void Show();
    void PlaceCaret();

    std::string m_Text;
    Ref<Text> m_TextComponent;
    Ref<Graphic> m_Placeholder;
    ContentType m_ContentType = ContentType::Standard;
    int m_CharacterLimit = 0;
    Color m_CaretColor{0.25f, 1, 0.99f, 1};

    TextCaret m_Caret;
    size_t m_Anchor = 0;
    bool m_Focused = false;
    /// The press that focused the field keeps the whole text chosen when it ends.
    bool m_JustFocused = false;
    Ref<Image> m_CaretImage;
    Ref<Image> m_SelectionImage;
};

}  // namespace Engine
