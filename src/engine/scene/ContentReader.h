#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

class GameObject;
class TypeInfo;

/// Reads the XML content format (see docs/content.md) into objects by their described names. Everything it reads
/// is outside any scene; a fault throws `ContentError` with the file, line and field.
class ContentReader {
public:
    /// The root objects of a scene (`<Scene>`) or the one root of a prefab (`<Prefab>`).
    static std::vector<Ref<GameObject>> ReadObjects(const std::string& file, const std::string& text);
    /// A definition asset: the root element names its class, which must be, or derive from, `expected`.
    static Ref<Object> ReadRecord(const std::string& file, const std::string& text, const TypeInfo& expected);
    /// Forgets the shared styles read so far, so the next use reads them again.
    static void ForgetStyles();
};

}  // namespace Engine
