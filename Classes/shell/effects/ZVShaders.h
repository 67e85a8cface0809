#pragma once

#include "engine/render/GLProgram.h"

#include <string>

namespace engine {
class Sprite;
}

/// The game's GL programs, cached under fixed keys.
class ZVShaders {
public:
    enum Type : int {
        GRAYSCALE = 0,
        GRAYSCALE_BATCH = 1,
        INVERTED = 2,
        INVERTED_BATCH = 3,
        /// Four colours down each character of a bitmap font: "u_color1" to 4, "u_step1" to 4, "u_maxCharUVHeight".
        GRADIENT = 4,
        /// A silhouette in "u_color".
        VERTEX_COLOR = 5,
        /// Five taps along ("u_texelWidthOffset", "u_texelHeightOffset").
        BLUR = 6,
        /// Blends towards "u_color" by "u_strength".
        COLORINTENSITY = 7,
        BLURRED_COLORINTENSITY = 8,
    };

    static constexpr const char* GRAYSCALE_KEY = "ZvK_grayscale";
    static constexpr const char* GRAYSCALE_BATCH_KEY = "ZvK_grayscaleBatch";
    static constexpr const char* INVERTED_KEY = "ZvK_inverted";
    static constexpr const char* INVERTED_BATCH_KEY = "ZvK_invertedBatch";
    static constexpr const char* GRADIENT_KEY = "ZvK_gradient";
    static constexpr const char* VERTEX_COLOR_KEY = "ZvK_vertexColor";
    static constexpr const char* BLUR_KEY = "ZvK_blur";
    static constexpr const char* COLORINTENSITY_KEY = "ZvK_colorIntensity";
    static constexpr const char* BLURRED_COLORINTENSITY_KEY = "ZvK_blurredColorIntensity";

    static const char* const ZV_GRAYSCALE_FRAG;
    static const char* const ZV_INVERTED_FRAG;
    static const char* const ZV_GRADIENT_FRAG;
    static const char* const ZV_VERTEX_COLOR_VERT;
    static const char* const ZV_VERTEX_COLOR_FRAG;
    static const char* const ZV_BLUR_VERT;
    static const char* const ZV_BLUR_FRAG;
    static const char* const ZV_COLORINTENSITY_VERT;
    static const char* const ZV_COLORINTENSITY_FRAG;
    static const char* const ZV_BLURRED_COLORINTENSITY_VERT;
    static const char* const ZV_BLURRED_COLORINTENSITY_FRAG;

    /// Position, colour and texture coordinate.
    static constexpr unsigned ALL_ATTRIBUTES = 7;

    /// An unknown type has an empty key, no sources and no program.
    static std::string getShaderKey(Type type);
    static const char* getVertexShader(Type type);
    static const char* getFragmentShader(Type type);

    /// A new program, whose uniforms no other node shares.
    static engine::GLProgram* makeShader(Type type);
    /// The engine binds all three attributes to their locations, whichever the flags ask for.
    static engine::GLProgram* makeShader(const char* vertexSource, const char* fragmentSource, unsigned attributeFlags);
    /// The cached program, made on first request.
    static engine::GLProgram* getGLProgram(Type type);
    static engine::GLProgramState* getGLProgramState(Type type);
    static void loadDefaultCustomShaders();

    /// Null for a null sprite.
    static engine::Sprite* createBlurredSprite(engine::Sprite* sprite);
};
