/*
 * Holds the GLSL text from which ZVShaders builds its programs. The vertex stage passes on a
 * colour and either one texture coordinate or five blur coordinates; the fragment stage samples
 * the texture, applies the colour and then its own effect. The varyings of a pair must match in
 * name and type, or the program does not link. Both blur programs share one vertex source.
 */
#include "shell/effects/ZVShaders.h"

namespace {

// Works out the five sample points per vertex, so that the fragment stage can use them unchanged.
// They lie on a line through the pixel, in pairs on either side: offsets of 0.01 and 0.02 put the
// first pair at about 0.0141 and 0.0281 to each side. Setting one offset to 0 blurs along the
// other axis alone.
constexpr const char* BLUR_VERTEX = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
uniform float u_texelWidthOffset;
uniform float u_texelHeightOffset;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
varying highp vec2 v_blurCoordinates[5];
void main() {
    gl_Position = u_projection * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
    vec2 stride = vec2(u_texelWidthOffset, u_texelHeightOffset);
    v_blurCoordinates[0] = a_texCoord;
    v_blurCoordinates[1] = a_texCoord + stride * 1.407333;
    v_blurCoordinates[2] = a_texCoord - stride * 1.407333;
    v_blurCoordinates[3] = a_texCoord + stride * 3.294215;
    v_blurCoordinates[4] = a_texCoord - stride * 3.294215;
})";

} // namespace

// The weights add up to 1, so white stays white, while pure red becomes 0.299 grey. The coordinate
// is highp because lowp may resolve only 1/256, too coarse to tell apart the texels of a larger
// texture.
const char* const ZVShaders::ZV_GRAYSCALE_FRAG = R"(
precision lowp float;
uniform sampler2D u_texture;
varying vec4 v_fragmentColor;
varying highp vec2 v_texCoord;
void main() {
    vec4 texel = v_fragmentColor * texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114))), texel.a);
})";

// The tint is applied before the inversion: a tinted red of 0.2 comes out as 0.8. Alpha is left as
// it was.
const char* const ZVShaders::ZV_INVERTED_FRAG = R"(
precision lowp float;
uniform sampler2D u_texture;
varying vec4 v_fragmentColor;
varying highp vec2 v_texCoord;
void main() {
    vec4 texel = v_fragmentColor * texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(1.0 - texel.rgb, texel.a);
})";

// fract() restarts the gradient at each multiple of u_maxCharUVHeight: with a height of 0.125, a
// coordinate of 0.3125 gives 2.5 and so y = 0.5. The steps must rise strictly, since smoothstep()
// is undefined when its edges are equal or reversed. Only the alpha of the texel is used.
const char* const ZVShaders::ZV_GRADIENT_FRAG = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform vec3 u_color1;
uniform vec3 u_color2;
uniform vec3 u_color3;
uniform vec3 u_color4;
uniform float u_step1;
uniform float u_step2;
uniform float u_step3;
uniform float u_step4;
uniform highp float u_maxCharUVHeight;
varying vec4 v_fragmentColor;
varying highp vec2 v_texCoord;
void main() {
    vec4 texel = v_fragmentColor * texture2D(u_texture, v_texCoord);
    float y = fract(v_texCoord.t / u_maxCharUVHeight);
    vec3 color = mix(u_color1, u_color2, smoothstep(u_step1, u_step2, y));
    color = mix(color, u_color3, smoothstep(u_step2, u_step3, y));
    color = mix(color, u_color4, smoothstep(u_step3, u_step4, y));
    gl_FragColor = vec4(color, texel.a);
})";

// The colour comes from a uniform with alpha 1, so vertex colours, and any opacity they carry,
// have no effect.
const char* const ZVShaders::ZV_VERTEX_COLOR_VERT = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
uniform mat4 u_modelViewProjection;
uniform vec3 u_color;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_modelViewProjection * a_position;
    v_fragmentColor = vec4(u_color, 1.0);
    v_texCoord = a_texCoord;
})";

// Writes colour already multiplied by alpha: (1, 0.5, 0) at alpha 0.5 becomes (0.5, 0.25, 0, 0.5).
const char* const ZVShaders::ZV_VERTEX_COLOR_FRAG = R"(
precision lowp float;
uniform sampler2D u_texture;
varying vec4 v_fragmentColor;
varying highp vec2 v_texCoord;
void main() {
    vec4 texel = v_fragmentColor * texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(v_fragmentColor.rgb * texel.a, texel.a);
})";

const char* const ZVShaders::ZV_BLUR_VERT = BLUR_VERTEX;

// The centre weight plus twice each pair's weight is 0.204164 + 0.608010 + 0.187826 = 1, so the
// blur keeps the overall brightness.
const char* const ZVShaders::ZV_BLUR_FRAG = R"(
precision lowp float;
uniform sampler2D u_texture;
varying vec4 v_fragmentColor;
varying highp vec2 v_blurCoordinates[5];
void main() {
    vec4 sum = texture2D(u_texture, v_blurCoordinates[0]) * 0.204164;
    sum += (texture2D(u_texture, v_blurCoordinates[1]) + texture2D(u_texture, v_blurCoordinates[2])) * 0.304005;
    sum += (texture2D(u_texture, v_blurCoordinates[3]) + texture2D(u_texture, v_blurCoordinates[4])) * 0.093913;
    gl_FragColor = v_fragmentColor * sum;
})";

const char* const ZVShaders::ZV_COLORINTENSITY_VERT = engine::GLProgram::PROJECTION_VERTEX_SOURCE;

// At strength 0 the texel is unchanged and at 1 it is u_color throughout; 0.25 takes a channel
// from 0.8 to 0.6 when u_color has 0 there.
const char* const ZVShaders::ZV_COLORINTENSITY_FRAG = R"(
precision lowp float;
uniform sampler2D u_texture;
uniform float u_strength;
uniform vec3 u_color;
varying vec4 v_fragmentColor;
varying highp vec2 v_texCoord;
void main() {
    vec4 texel = v_fragmentColor * texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(mix(texel.rgb, u_color, u_strength), texel.a);
})";

const char* const ZVShaders::ZV_BLURRED_COLORINTENSITY_VERT = BLUR_VERTEX;

// Blurs and tints first, then blends towards u_color. Alpha comes from the blurred sum, so the
// edges stay soft even at strength 1.
const char* const ZVShaders::ZV_BLURRED_COLORINTENSITY_FRAG = R"(
precision lowp float;
uniform sampler2D u_texture;
uniform float u_strength;
uniform vec3 u_color;
varying vec4 v_fragmentColor;
varying highp vec2 v_blurCoordinates[5];
void main() {
    vec4 sum = texture2D(u_texture, v_blurCoordinates[0]) * 0.204164;
    sum += (texture2D(u_texture, v_blurCoordinates[1]) + texture2D(u_texture, v_blurCoordinates[2])) * 0.304005;
    sum += (texture2D(u_texture, v_blurCoordinates[3]) + texture2D(u_texture, v_blurCoordinates[4])) * 0.093913;
    sum *= v_fragmentColor;
    gl_FragColor = vec4(mix(sum.rgb, u_color, u_strength), sum.a);
})";
