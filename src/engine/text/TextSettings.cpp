/*
 * Lists the values of the text enums and the fields of TextSettings by name for the engine's type
 * descriptions, and registers TextSettings at the end.
 */
#include "engine/text/TextSettings.h"

#include "engine/core/Type.h"

namespace Engine {

void Describe(EnumType<HorizontalAlignment>& type) {
    KELVO_ENUM_VALUES(type, HorizontalAlignment, Left, Center, Right, Justified);
}

void Describe(EnumType<VerticalAlignment>& type) { KELVO_ENUM_VALUES(type, VerticalAlignment, Top, Middle, Bottom); }

void Describe(EnumType<TextOverflow>& type) { KELVO_ENUM_VALUES(type, TextOverflow, Overflow, Ellipsis, Clip); }

// `font`, `scale`, `sprites` and `box` have no entry here, so the description does not carry them.
// A new setting that should be stored with content needs its own line, as a member that is not
// listed stays out of the description.
void TextSettings::Describe(Type<TextSettings>& type) {
    type.Name("Engine::TextSettings")
        .Field("fontSize", &TextSettings::fontSize)
        .Field("color", &TextSettings::color)
        .Field("richText", &TextSettings::richText)
        .Field("wordWrap", &TextSettings::wordWrap)
        .Field("uppercase", &TextSettings::uppercase)
        .Field("horizontal", &TextSettings::horizontal)
        .Field("vertical", &TextSettings::vertical)
        .Field("lineSpacing", &TextSettings::lineSpacing)
        .Field("overflow", &TextSettings::overflow)
        .Field("autoSize", &TextSettings::autoSize)
        .Field("minSize", &TextSettings::minSize)
        .Field("maxSize", &TextSettings::maxSize)
        .Field("outlineWidth", &TextSettings::outlineWidth)
        .Field("outlineColor", &TextSettings::outlineColor)
        .Field("shadowOffset", &TextSettings::shadowOffset)
        .Field("shadowColor", &TextSettings::shadowColor);
}
KELVO_REGISTER(TextSettings);

}  // namespace Engine
