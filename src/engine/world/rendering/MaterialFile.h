#pragma once
#include <string>
#include <string_view>

#include "engine/core/Ref.h"

namespace Engine {

class Material;
class UiMaterial;

/// A material written by hand in the content tree, loaded by its key ("materials/Glass.xml") like any asset:
///
///     <Material shader="RimTransparent" renderQueue="3100">
///       <Color name="_Color" value="4DFF80FF"/>  <Float name="_RimPower" value="2"/>  <Keyword name="GLOW"/>
///     </Material>
///
/// A canvas material is written the same way under `<UiMaterial shader="UI/Default">`, with colours and floats
/// only. Empty, with the file, line and fault logged, when it cannot be read.
struct MaterialFile {
    static Ref<Material> Parse(std::string_view xml, const std::string& where);
    static Ref<UiMaterial> ParseUi(std::string_view xml, const std::string& where);
};

}  // namespace Engine
