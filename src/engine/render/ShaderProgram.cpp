/*
 * Compiles and links a vertex and fragment pair into a GL program, then sets its uniforms by name
 * or location. `Build` returns an object only after a successful link, and the constructor then
 * lists the active uniforms once, which the later look-ups search. The setters write to whichever
 * program is in use, so `Use` has to come before them. Names the linked program does not have are
 * passed over, so one caller can serve variants with different uniforms.
 */
#include "engine/render/ShaderProgram.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/platform/GraphicsDriverAllocations.h"
#include "engine/render/Gl.h"
#include "engine/render/GlContext.h"

#include <glm/gtc/type_ptr.hpp>

namespace Engine {

namespace {

std::string InfoLog(unsigned object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL's length includes the ending zero and is 0 without a log, hence at least one character.
    // Returning through `c_str()` cuts the text at that zero.
    std::string text(static_cast<size_t>(std::max(length, 1)), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.c_str();
}

unsigned CompileStage(GLenum stage, std::string_view label, std::string_view defines, std::string_view body) {
    // GLSL wants `#version` ahead of everything else, so the defines come after it and a body must
    // not bring its own.
    std::string source = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    source += defines;
    source += body;
    unsigned shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        Log::Error("#Render# shader {} does not compile: {}", label, InfoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

Ref<ShaderProgram> ShaderProgram::Build(std::string_view label, std::string_view defines, std::string_view vertex,
                                        std::string_view fragment) {
    GraphicsDriverAllocations driver;
    unsigned vs = CompileStage(GL_VERTEX_SHADER, label, defines, vertex);
    // Skipped when the vertex stage failed, so a zero `fs` stands for a failure of either stage.
    unsigned fs = vs ? CompileStage(GL_FRAGMENT_SHADER, label, defines, fragment) : 0;
    if (!fs) {
        if (vs) glDeleteShader(vs);
        return {};
    }
    unsigned program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // The shaders are attached, so GL only marks them for deletion here and frees them along with
    // the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        Log::Error("#Render# shader {} does not link: {}", label, InfoLog(program, true));
        glDeleteProgram(program);
        return {};
    }
    return Ref<ShaderProgram>(new ShaderProgram(program));
}

// A program name means something only in the context that made it, so the one noted at
// construction goes with it.
ShaderProgram::~ShaderProgram() { GlContext::Release(m_Context, GlContext::Kind::Program, m_Handle); }

void ShaderProgram::Use() const { glUseProgram(m_Handle); }

ShaderProgram::ShaderProgram(unsigned handle) : m_Handle(handle), m_Context(GlContext::Current()) {
    // Every active uniform is known after linking, so look-ups never ask GL again.
    GLint count = 0;
    glGetProgramiv(handle, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[128];
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(handle, static_cast<GLuint>(i), sizeof name, &length, &size, &type, name);
        std::string key(name, static_cast<size_t>(length));
        // GL reports an array as "lights[0]"; it is stored as "lights", the name callers use. The
        // location is still asked for with GL's own spelling.
        if (key.ends_with("[0]")) key.resize(key.size() - 3);
        m_Uniforms.push_back({key, glGetUniformLocation(handle, name), type});
    }
}

const ShaderProgram::Uniform* ShaderProgram::Find(std::string_view name) const {
    for (const Uniform& uniform : m_Uniforms)
        if (uniform.name == name) return &uniform;
    return nullptr;
}

int ShaderProgram::Location(std::string_view name) {
    const Uniform* uniform = Find(name);
    return uniform ? uniform->location : -1;
}

// The uniform's declared type decides how much of `value` is sent: (1, 0.5, 0.25, 1) reaches a
// vec3 as (1, 0.5, 0.25) and a float as 1. Integers, matrices and samplers are left as they were.
void ShaderProgram::SetProperty(std::string_view name, const Vector4& value) {
    const Uniform* uniform = Find(name);
    if (!uniform) return;
    switch (uniform->type) {
        case GL_FLOAT:
            glUniform1f(uniform->location, value.x);
            break;
        case GL_FLOAT_VEC2:
            glUniform2fv(uniform->location, 1, glm::value_ptr(value));
            break;
        case GL_FLOAT_VEC3:
            glUniform3fv(uniform->location, 1, glm::value_ptr(value));
            break;
        case GL_FLOAT_VEC4:
            glUniform4fv(uniform->location, 1, glm::value_ptr(value));
            break;
        default:
            break;
    }
}

void ShaderProgram::Set(int location, float value) {
    if (location >= 0) glUniform1f(location, value);
}
void ShaderProgram::Set(std::string_view name, const Vector2& value) {
    if (int at = Location(name); at >= 0) glUniform2fv(at, 1, glm::value_ptr(value));
}
void ShaderProgram::Set(std::string_view name, const Vector3& value) {
    if (int at = Location(name); at >= 0) glUniform3fv(at, 1, glm::value_ptr(value));
}
void ShaderProgram::Set(std::string_view name, const Vector4& value) {
    if (int at = Location(name); at >= 0) glUniform4fv(at, 1, glm::value_ptr(value));
}
void ShaderProgram::Set(std::string_view name, const Matrix4& value) {
    // GL_FALSE means no transpose, as glm already stores matrices by column, the order GL expects.
    if (int at = Location(name); at >= 0) glUniformMatrix4fv(at, 1, GL_FALSE, glm::value_ptr(value));
}
// Also sets samplers, whose value is the number of a texture unit, not a texture's name.
void ShaderProgram::Set(std::string_view name, int value) {
    if (int at = Location(name); at >= 0) glUniform1i(at, value);
}

}  // namespace Engine
