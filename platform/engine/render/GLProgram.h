#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

/// A vertex and a fragment shader, linked when first drawn with.
///
/// Attributes are "a_position" (location 0), "a_color" (1) and "a_texCoord" (2). The engine fills "u_projection",
/// "u_modelViewProjection" and "u_texture" where a source declares them. Batched quads arrive in world space, so they
/// can use either matrix.
class GLProgram : public Ref {
public:
    enum class Stock {
        PositionTextureColor,
        PositionTextureColorNoMVP,
        PositionColor,
        PositionColorNoMVP,
        /// Position only, with "u_color" (vec4) and "u_pointSize".
        PositionUniformColor,
    };

    /// Stock vertex sources; they pass on "v_fragmentColor" (vec4) and "v_texCoord" (vec2).
    static const char* const MVP_VERTEX_SOURCE;
    static const char* const PROJECTION_VERTEX_SOURCE;

    /// Null for a null source and, when there is a GL context to tell, for sources that do not compile.
    static GLProgram* create(const char* vertexSource, const char* fragmentSource);
    static GLProgram* stock(Stock kind);

    GLProgram(std::string vertexSource, std::string fragmentSource);
    ~GLProgram() override;

    /// Whether either source declares the uniform.
    bool hasUniform(std::string_view name) const;
    /// Makes the program current; false when it does not link.
    bool use();
    /// -1 when there is none. Valid after `use`.
    int getUniformLocation(const std::string& name);

private:
    bool link();

    std::string m_vertexSource;
    std::string m_fragmentSource;
    unsigned m_name = 0;
    bool m_failed = false;
    std::unordered_map<std::string, int> m_locations;
};

/// A program with values for its uniforms, which are applied whenever something is drawn with it.
class GLProgramState : public Ref {
public:
    /// A state of its own, for uniforms that differ from node to node. Null for a null program.
    static GLProgramState* create(GLProgram* program);
    /// The one state that all current users of the program share. Null for a null program.
    static GLProgramState* getOrCreate(GLProgram* program);
    static GLProgramState* stock(GLProgram::Stock kind);

    explicit GLProgramState(GLProgram* program) : m_program(program) {}
    ~GLProgramState() override;

    GLProgram* getGLProgram() const { return m_program; }

    /// A name that the program lacks has no effect.
    void setUniformFloat(const std::string& name, float value);
    void setUniformVec2(const std::string& name, Vec2 value);
    void setUniformVec3(const std::string& name, Vec3 value);
    void setUniformVec4(const std::string& name, Color4F value);
    /// The components last set; zeros before that.
    std::array<float, 4> getUniform(const std::string& name) const;

    /// Makes the program current with these uniforms; false when it does not link.
    bool apply(const AffineTransform& projection, const AffineTransform& modelView);

private:
    struct Uniform {
        std::string name;
        int components;
        std::array<float, 4> value;
    };

    void set(const std::string& name, int components, std::array<float, 4> value);

    Handle<GLProgram> m_program;
    std::vector<Uniform> m_uniforms;
};

/// Programs by key, for as long as the process lives.
class GLProgramCache {
public:
    static GLProgramCache* getInstance();

    GLProgram* getGLProgram(const std::string& key) const;
    void addGLProgram(GLProgram* program, const std::string& key);

private:
    std::unordered_map<std::string, Handle<GLProgram>> m_programs;
};

} // namespace engine
