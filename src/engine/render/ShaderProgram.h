#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// A linked GLES program and the locations of its uniforms, looked up once by name.
class ShaderProgram : public Object {
public:
    /// An empty reference, with an error line that has the compiler's log, when the sources do not build.
    static Ref<ShaderProgram> Build(std::string_view label, std::string_view defines, std::string_view vertex,
                                    std::string_view fragment);
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram() override;

    void Use() const;
    /// -1 when the program has no such uniform (or the compiler removed it).
    int Location(std::string_view name);
    void Set(std::string_view name, float value) { Set(Location(name), value); }
    void Set(std::string_view name, const Vector2& value);
    void Set(std::string_view name, const Vector3& value);
    void Set(std::string_view name, const Vector4& value);
    void Set(std::string_view name, const Matrix4& value);
    void Set(std::string_view name, int value);
    static void Set(int location, float value);
    static void Set(int location, const Vector4& value);

    /// The frame and camera whose shared uniforms were last set on this program.
    unsigned passStamp = 0;

private:
    explicit ShaderProgram(unsigned handle) : m_Handle(handle) {}

    unsigned m_Handle;
    std::vector<std::pair<std::string, int>> m_Locations;
};

}  // namespace Engine
