/*
 * Links pairs of shaders into GL programs and keeps named uniform values to upload before drawing.
 * A GLProgram can be made without a GL context, in which case linking waits for the first use(). A
 * GLProgramState collects values by name at any time, and apply() makes the program current before
 * it looks up locations and uploads them. One table maps each program to its shared state, and the
 * cache keeps programs by key.
 */
#include "engine/render/GLProgram.h"

#include "engine/core/Create.h"
#include "engine/render/Attributes.h"
#include "engine/render/Renderer.h"
#include "system/Report.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {
namespace {

constexpr int LOG_LENGTH = 512;

// A compile error is only logged here. The broken shader is attached all the same, which makes the
// link fail, and link() reports that to its caller.
void attachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char log[LOG_LENGTH] = {};
        glGetShaderInfoLog(shader, LOG_LENGTH, nullptr, log);
        sys::Report::warning(std::string("a shader does not compile: ") + log);
    }
    glAttachShader(program, shader);
    // GL merely marks an attached shader for deletion and frees it together with the program.
    glDeleteShader(shader);
}

// Searches the source text, so it needs no context and no linked program. The name must stand
// between a space and a semicolon: "uniform float u_time;" declares u_time, but an array such as
// "u_colors[4];" is not found.
bool declaresUniform(const std::string& source, std::string_view name) {
    return source.find(" " + std::string(name) + ";") != std::string::npos;
}

void setMatrix(int location, const AffineTransform& m) {
    // GL gives -1 for a uniform that the linked program does not use.
    if (location >= 0) {
        // Column by column, as GL expects, with z left unchanged. A point maps to x' = a*x + c*y +
        // tx and y' = b*x + d*y + ty.
        const GLfloat columns[] = {m.a, m.b, 0, 0, m.c, m.d, 0, 0, 0, 0, 1, 0, m.tx, m.ty, 0, 1};
        glUniformMatrix4fv(location, 1, GL_FALSE, columns);
    }
}

// The pointers own nothing; a state takes its own entry out when it is destroyed. The map itself
// is not destroyed, so a state that dies during exit can still reach it.
std::unordered_map<const GLProgram*, GLProgramState*>& sharedStates() {
    static auto& states = *new std::unordered_map<const GLProgram*, GLProgramState*>;
    return states;
}

} // namespace

GLProgram* GLProgram::create(const char* vertexSource, const char* fragmentSource) {
    if (!vertexSource || !fragmentSource) {
        return nullptr;
    }
    auto* program = autoreleased<GLProgram>(vertexSource, fragmentSource);
    // With a context a program that does not link gives null. Without one it is returned unlinked,
    // and a later failure shows up as false from use().
    return !Renderer::hasContext() || program->link() ? program : nullptr;
}

GLProgram::GLProgram(std::string vertexSource, std::string fragmentSource)
    : m_vertexSource(std::move(vertexSource)), m_fragmentSource(std::move(fragmentSource)) {}

GLProgram::~GLProgram() {
    if (m_name != 0 && Renderer::hasContext()) {
        glDeleteProgram(m_name);
    }
}

bool GLProgram::link() {
    m_name = glCreateProgram();
    attachShader(m_name, GL_VERTEX_SHADER, m_vertexSource);
    attachShader(m_name, GL_FRAGMENT_SHADER, m_fragmentSource);
    // Attribute locations take effect at the next link, so they must be bound before it.
    glBindAttribLocation(m_name, POSITION_ATTRIBUTE, "a_position");
    glBindAttribLocation(m_name, COLOR_ATTRIBUTE, "a_color");
    glBindAttribLocation(m_name, TEX_COORD_ATTRIBUTE, "a_texCoord");
    glLinkProgram(m_name);
    GLint linked = GL_FALSE;
    glGetProgramiv(m_name, GL_LINK_STATUS, &linked);
    m_failed = !linked;
    if (m_failed) {
        char log[LOG_LENGTH] = {};
        glGetProgramInfoLog(m_name, LOG_LENGTH, nullptr, log);
        sys::Report::warning(std::string("a GL program does not link: ") + log);
    }
    return !m_failed;
}

bool GLProgram::hasUniform(std::string_view name) const {
    return declaresUniform(m_vertexSource, name) || declaresUniform(m_fragmentSource, name);
}

bool GLProgram::use() {
    // The first use links a program made without a context. A failure is remembered, so a broken
    // program is not compiled and logged again on each draw.
    if (m_failed || (m_name == 0 && !link())) {
        return false;
    }
    glUseProgram(m_name);
    return true;
}

// A location of -1 is remembered too, so GL is asked once per name. Call this after use() has
// succeeded, as an answer from an unlinked program would be kept as well.
int GLProgram::getUniformLocation(const std::string& name) {
    const auto [entry, isNew] = m_locations.try_emplace(name);
    if (isNew) {
        entry->second = glGetUniformLocation(m_name, name.c_str());
    }
    return entry->second;
}

GLProgramState* GLProgramState::create(GLProgram* program) {
    return program ? autoreleased<GLProgramState>(program) : nullptr;
}

GLProgramState* GLProgramState::getOrCreate(GLProgram* program) {
    if (!program) {
        return nullptr;
    }
    // Inserts a null pointer for a new program, which the next step fills in through the
    // reference.
    GLProgramState*& shared = sharedStates()[program];
    if (!shared) {
        shared = create(program);
    }
    return shared;
}

GLProgramState::~GLProgramState() {
    const auto found = sharedStates().find(m_program);
    // States from create() are not in the table, and one of them must not remove the shared state
    // of the same program.
    if (found != sharedStates().end() && found->second == this) {
        sharedStates().erase(found);
    }
}

void GLProgramState::setUniformFloat(const std::string& name, float value) {
    set(name, 1, {value});
}

void GLProgramState::setUniformVec2(const std::string& name, Vec2 value) {
    set(name, 2, {value.x, value.y});
}

void GLProgramState::setUniformVec3(const std::string& name, Vec3 value) {
    set(name, 3, {value.x, value.y, value.z});
}

void GLProgramState::setUniformVec4(const std::string& name, Color4F value) {
    set(name, 4, {value.r, value.g, value.b, value.a});
}

void GLProgramState::set(const std::string& name, int components, std::array<float, 4> value) {
    // The list holds one entry per name. A name already there takes the new value and size; a new
    // one is added only if a shader declares it, and is otherwise dropped silently. Components
    // that the caller leaves out are 0.
    const auto found = std::ranges::find(m_uniforms, name, &Uniform::name);
    if (found != m_uniforms.end()) {
        found->components = components;
        found->value = value;
    } else if (m_program->hasUniform(name)) {
        m_uniforms.push_back({name, components, value});
    }
}

std::array<float, 4> GLProgramState::getUniform(const std::string& name) const {
    const auto found = std::ranges::find(m_uniforms, name, &Uniform::name);
    // A uniform that was not set reads as four zeros, whatever the shader holds.
    return found == m_uniforms.end() ? std::array<float, 4>{} : found->value;
}

bool GLProgramState::apply(const AffineTransform& projection, const AffineTransform& modelView) {
    static const std::string projectionName = "u_projection";
    static const std::string modelViewProjectionName = "u_modelViewProjection";
    static constexpr std::array setters{glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};

    // Must come first: it links if needed, and glUniform calls write to the current program.
    if (!m_program->use()) {
        return false;
    }
    setMatrix(m_program->getUniformLocation(projectionName), projection);
    setMatrix(m_program->getUniformLocation(modelViewProjectionName), projection * modelView);
    // Uniform values belong to the GL program, which several states may share, so each apply
    // uploads all of its own again.
    for (const Uniform& uniform : m_uniforms) {
        // Setters are ordered by size, so 3 components pick index 2, glUniform3fv.
        setters[uniform.components - 1](m_program->getUniformLocation(uniform.name), 1, uniform.value.data());
    }
    return true;
}

GLProgramCache* GLProgramCache::getInstance() {
    static auto* const instance = new GLProgramCache;
    return instance;
}

GLProgram* GLProgramCache::getGLProgram(const std::string& key) const {
    const auto found = m_programs.find(key);
    return found == m_programs.end() ? nullptr : found->second.get();
}

void GLProgramCache::addGLProgram(GLProgram* program, const std::string& key) {
    // Replaces a program already stored under the key. A null one is stored too and reads like a
    // missing key.
    m_programs[key] = program;
}

} // namespace engine
