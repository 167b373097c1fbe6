/*
 * Edits one string of UTF-8 text from typed edits, taps and focus changes, and shows it with a
 * caret or selection. m_Caret holds the working text and caret, m_Text the last accepted copy, and
 * m_Anchor the selection's other end, equal to the caret when nothing is selected; both positions
 * are byte offsets. While focused, OnUpdateSelected feeds Type, which filters and applies the
 * edits and raises onValueChanged. Changes end in Show, which refreshes the visible text first and
 * then places the caret from its geometry.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/input/InputSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine {

KELVO_REGISTER(InputField);

void Describe(EnumType<ContentType>& type) {
    KELVO_ENUM_VALUES(type, ContentType, Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress,
                      Password, Pin);
}

namespace {
/// The length of the UTF-8 sequence that starts with this byte; 1 for a stray continuation byte.
size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

template <class Visit>
void ForEachCodePoint(std::string_view text, Visit visit) {
    for (size_t at = 0; at < text.size();) {
        // A sequence cut off by the end of the text is shortened to what remains, so the loop ends
        // exactly at the text's size.
        const size_t length = std::min(SequenceLength(static_cast<unsigned char>(text[at])), text.size() - at);
        visit(text.substr(at, length));
        at += length;
    }
}

// Converts a byte offset into the character index that the text geometry uses: in "éa", offset 2
// gives 1.
size_t CodePointsBefore(std::string_view text, size_t offset) {
    size_t count = 0;
    ForEachCodePoint(text.substr(0, std::min(offset, text.size())), [&](std::string_view) { ++count; });
    return count;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
}  // namespace

// Brings the initial text under the limit and the filter without raising onValueChanged. m_Text is
// read back from the caret so that the two agree.
void InputField::Start() {
    m_Caret.SetCharacterLimit(static_cast<size_t>(std::max(0, m_CharacterLimit)));
    m_Caret.SetText(Filter(m_Text));
    m_Text = m_Caret.text();
    m_Anchor = m_Caret.caret();
    Show();
}

bool InputField::Accepts(std::string_view character) const {
    // A multi-byte character becomes '\0', which fails the digit, letter and email tests, so those
    // types take ASCII alone. Each character is judged by itself, without regard to its position.
    const char c = character.size() == 1 ? character[0] : '\0';
    switch (m_ContentType) {
        case ContentType::IntegerNumber:
            return IsDigit(c) || c == '-';
        case ContentType::DecimalNumber:
            return IsDigit(c) || c == '-' || c == '.';
        case ContentType::Pin:
            return IsDigit(c);
        case ContentType::Alphanumeric:
            return IsDigit(c) || IsLetter(c);
        case ContentType::EmailAddress:
            return c > ' ' && c != '\x7f';
        case ContentType::Name:
        case ContentType::Standard:
        case ContentType::Password:
            return character != "\n" && character != "\r" && character != "\t";
    }
    return true;
}

std::string InputField::Filter(std::string_view text) const {
    std::string kept;
    ForEachCodePoint(text, [&](std::string_view character) {
        if (Accepts(character)) kept += character;
    });
    return kept;
}

void InputField::SetText(std::string text, bool notify) {
    m_Caret.SetCharacterLimit(static_cast<size_t>(std::max(0, m_CharacterLimit)));
    m_Caret.SetText(Filter(text));
    m_Anchor = m_Caret.caret();
    // Text that ends up the same after filtering raises no event, but is still shown again because
    // the caret and anchor may have moved.
    if (m_Caret.text() == m_Text) {
        Show();
        return;
    }
    m_Text = m_Caret.text();
    Show();
    if (notify) onValueChanged.Raise(m_Text);
}

void InputField::SetContentType(ContentType type) {
    m_ContentType = type;
    // Running the current text through SetText again drops the characters that the new type does
    // not accept.
    SetText(m_Text);
}

void InputField::SetCharacterLimit(int limit) {
    m_CharacterLimit = std::max(0, limit);
    SetText(m_Text);
}

void InputField::SetTextComponent(Ref<Text> text) {
    m_TextComponent = std::move(text);
    Show();
}

void InputField::SetPlaceholder(Ref<Graphic> placeholder) {
    m_Placeholder = std::move(placeholder);
    Show();
}

void InputField::DeleteSelection() {
    if (m_Anchor == m_Caret.caret()) return;
    // The range is taken before the caret's text is replaced, since both ends refer to the old
    // text.
    const size_t from = std::min(m_Anchor, m_Caret.caret()), to = std::max(m_Anchor, m_Caret.caret());
    std::string text = m_Caret.text();
    text.erase(from, to - from);
    m_Caret.SetText(std::move(text));
    m_Caret.SetCaret(from);
    m_Anchor = from;
}

// Edits apply in order, and listeners hear of the whole batch once, if the text differs at the
// end. With "abc" fully selected, inserting "x" leaves "x". Backspace or Delete on a selection
// removes just the selection, and every edit leaves the selection collapsed at the caret.
void InputField::Type(std::span<const TextEdit> edits) {
    if (edits.empty()) return;
    for (const TextEdit& edit : edits) {
        const bool hasSelection = m_Anchor != m_Caret.caret();
        if (edit.kind == TextEdit::Kind::Insert) {
            DeleteSelection();
            m_Caret.Apply({TextEdit::Kind::Insert, Filter(edit.text)});
        } else if (hasSelection && (edit.kind == TextEdit::Kind::Backspace || edit.kind == TextEdit::Kind::Delete)) {
            DeleteSelection();
        } else {
            m_Caret.Apply(edit);
        }
        m_Anchor = m_Caret.caret();
    }
    if (m_Caret.text() != m_Text) {
        // m_Text is updated before the event, so a listener that reads the field sees the new
        // value.
        m_Text = m_Caret.text();
        onValueChanged.Raise(m_Text);
    }
    Show();
}

void InputField::Submit() { onSubmit.Raise(m_Text); }

void InputField::OnPointerClick(PointerEventData& data) {
    // The first click after gaining focus is swallowed; otherwise it would move the caret and undo
    // the select-all made in OnSelect.
    if (m_JustFocused) {
        m_JustFocused = false;
        return;
    }
    if (!IsInteractable() || !m_Focused || !m_TextComponent) return;
    Vector2 local;
    if (!m_TextComponent->rectTransform().ScreenPointToLocal(data.position, local)) return;
    // A tap in a focused field moves the caret to the nearest character.
    const int index = m_TextComponent->geometry().CaretIndexAt(local);
    // Turns the character index into a byte offset by adding up the sizes of the characters before
    // it: index 2 in "éab" gives 2 + 1 = 3.
    size_t offset = 0, count = 0;
    ForEachCodePoint(m_Text, [&](std::string_view character) {
        if (static_cast<int>(count++) < index) offset += character.size();
    });
    m_Caret.SetCaret(offset);
    m_Anchor = offset;
    Show();
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    if (!IsInteractable()) return;
    m_Focused = true;
    m_JustFocused = true;
    // The whole text is chosen, so the first key typed replaces it.
    m_Anchor = 0;
    m_Caret.SetCaret(m_Text.size());
    Show();
    onSelect.Raise();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    // The end events follow only a focus that OnSelect granted. Focus and selection are cleared
    // before they are raised, so listeners find the field already at rest.
    if (!m_Focused) return;
    m_Focused = false;
    m_Anchor = m_Caret.caret();
    Show();
    onEndEdit.Raise(m_Text);
    onDeselect.Raise();
}

void InputField::OnUpdateSelected() {
    if (!m_Focused) return;
    if (InputSystem::GetKeyDown(Key::Back)) {
        // The back key ends the typing, and only that: the screen behind stays.
        InputSystem::UseKeyDown(Key::Back);
        if (EventSystem* events = EventSystem::current()) events->SetSelected(nullptr);
        return;
    }
    // Typing goes before the Return check, so a submit includes text that arrived in the same
    // update.
    Type(InputSystem::textEdits());
    if (InputSystem::GetKeyDown(Key::Return)) Submit();
}

void InputField::Show() {
    if (m_Placeholder && m_Placeholder.get()->IsAlive()) m_Placeholder->SetEnabled(m_Text.empty());
    if (!m_TextComponent || !m_TextComponent.get()->IsAlive()) return;
    if (m_ContentType == ContentType::Password || m_ContentType == ContentType::Pin) {
        std::string dots;
        // One bullet per code point keeps character indexes equal to those of m_Text, which caret
        // placement and taps rely on.
        ForEachCodePoint(m_Text, [&](std::string_view) { dots += "\u2022"; });
        m_TextComponent->SetText(std::move(dots));
    } else {
        m_TextComponent->SetText(m_Text);
    }
    PlaceCaret();
}

void InputField::PlaceCaret() {
    GameObject& holder = m_TextComponent->gameObject();
    // Both images are created together on first use, so checking one is enough. They ignore
    // raycasts, which leaves taps to the field.
    if (!m_CaretImage) {
        m_SelectionImage = GameObject::Create("Selection", &holder.transform())->AddComponent<Image>();
        m_SelectionImage->SetRaycastTarget(false);
        m_SelectionImage->SetColor(m_CaretColor.WithAlpha(0.35f));
        m_CaretImage = GameObject::Create("Caret", &holder.transform())->AddComponent<Image>();
        m_CaretImage->SetRaycastTarget(false);
        m_CaretImage->SetColor(m_CaretColor);
    }
    const TextGeometry& laidOut = m_TextComponent->geometry();
    const float height = m_TextComponent->fontSize();
    auto place = [&](Image& image, size_t from, size_t to) {
        const Vector2 a = laidOut.CaretAt(static_cast<int>(CodePointsBefore(m_Text, from)));
        const Vector2 b = laidOut.CaretAt(static_cast<int>(CodePointsBefore(m_Text, to)));
        RectTransform& rect = image.rectTransform();
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetPivot({0, 0.25f});
        const Vector2 origin = m_TextComponent->rectTransform().rect().center();
        // The anchors sit at the parent's centre, so the caret point is made relative to the text
        // rectangle's centre. The pivot puts a quarter of the height below that point.
        rect.SetAnchoredPosition(Vector2(std::min(a.x, b.x), a.y) - origin);
        // The caret has equal ends and thus no width of its own; the minimum of 3 makes it
        // visible.
        rect.SetSizeDelta({std::max(std::abs(b.x - a.x), 3.0f), height});
    };
    const size_t caretAt = m_Caret.caret();
    m_CaretImage->SetEnabled(m_Focused && m_Anchor == caretAt);
    m_SelectionImage->SetEnabled(m_Focused && m_Anchor != caretAt);
    if (m_Focused) {
        place(*m_CaretImage, caretAt, caretAt);
        place(*m_SelectionImage, std::min(m_Anchor, caretAt), std::max(m_Anchor, caretAt));
    }
}

}  // namespace Engine
