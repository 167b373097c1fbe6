#pragma once
#include <optional>
#include <string>

#include "engine/text/TextGeometry.h"
#include "engine/text/TextSettings.h"

namespace Engine {

/// A text and its settings, laid out when first asked after a change: wrapping, alignment, overflow and
/// auto-size, with glyphs drawn into the shared atlas at the pixel size they are shown at. The preferred
/// size is valid in the same call that set the text.
class TextLayout {
public:
    const std::string& text() const { return m_Text; }
    void SetText(std::string text);
    const TextSettings& settings() const { return m_Settings; }
    void SetSettings(TextSettings settings);
    /// Changes a setting in place; the layout is redone when next asked.
    TextSettings& EditSettings();

    const TextGeometry& geometry();
    float preferredWidth() { return geometry().preferredWidth; }
    float preferredHeight() { return geometry().preferredHeight; }

    static TextGeometry Layout(std::string_view text, const TextSettings& settings);

private:
    std::string m_Text;
    TextSettings m_Settings;
    std::optional<TextGeometry> m_Geometry;
};

}  // namespace Engine
