/*
 * Holds the GLSL sources of the stock programs and pairs them into five shared program states. The
 * first request for any of them builds all five, so it needs whatever compiling a `GLProgram`
 * needs; later requests only index the array. Varyings link the two halves of a program by name,
 * so a rename in a vertex source must be repeated in the fragment sources it is paired with.
 */
#include "engine/render/GLProgram.h"

#include <array>

namespace engine {
namespace {

// Texture coordinates need high precision to address single pixels of a large atlas.
constexpr const char* TEXTURE_COLOR_FRAGMENT = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() {
    gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord);
})";

constexpr const char* COLOR_FRAGMENT = R"(
precision mediump float;
varying vec4 v_fragmentColor;
void main() {
    gl_FragColor = v_fragmentColor;
})";

// Takes one colour for the whole draw from a uniform instead of one per vertex. The point size
// matters only when points are drawn.
constexpr const char* UNIFORM_COLOR_VERTEX = R"(
attribute vec4 a_position;
uniform mat4 u_modelViewProjection;
uniform vec4 u_color;
uniform float u_pointSize;
varying vec4 v_fragmentColor;
void main() {
    gl_Position = u_modelViewProjection * a_position;
    gl_PointSize = u_pointSize;
    v_fragmentColor = u_color;
})";

GLProgramState* makeState(const char* vertexSource, const char* fragmentSource) {
    // The first reference of each is never given up.
    return GLProgramState::getOrCreate(new GLProgram(vertexSource, fragmentSource));
}

} // namespace

const char* const GLProgram::MVP_VERTEX_SOURCE = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_modelViewProjection;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_modelViewProjection * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
})";

// Applies the projection alone, so positions must arrive with their model transform already worked
// in, unlike those for `MVP_VERTEX_SOURCE`.
const char* const GLProgram::PROJECTION_VERTEX_SOURCE = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_projection * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
})";

GLProgram* GLProgram::stock(Stock kind) {
    return GLProgramState::stock(kind)->getGLProgram();
}

// The enumerator's value is the index: 2 gives the model-view-projection vertex source with the
// plain colour fragment. A new kind needs its entry at the same place and a larger array, since
// `at` throws beyond the end.
GLProgramState* GLProgramState::stock(GLProgram::Stock kind) {
    // In the order of GLProgram::Stock.
    static const auto& states = *new std::array<Handle<GLProgramState>, 5>{
        makeState(GLProgram::MVP_VERTEX_SOURCE, TEXTURE_COLOR_FRAGMENT),
        makeState(GLProgram::PROJECTION_VERTEX_SOURCE, TEXTURE_COLOR_FRAGMENT),
        makeState(GLProgram::MVP_VERTEX_SOURCE, COLOR_FRAGMENT),
        makeState(GLProgram::PROJECTION_VERTEX_SOURCE, COLOR_FRAGMENT),
        makeState(UNIFORM_COLOR_VERTEX, COLOR_FRAGMENT),
    };
    return states.at(static_cast<std::size_t>(kind));
}

} // namespace engine
