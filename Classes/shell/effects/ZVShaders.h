#pragma once

#include "engine/render/GLProgram.h"

/// The game's own GL programs.
class ZVShaders {
public:
    enum class Type {
        GRAYSCALE,
        GRAYSCALE_BATCH,
        INVERTED,
        INVERTED_BATCH,
        GRADIENT,
        VERTEX_COLOR,
        BLUR,
        COLORINTENSITY,
        BLURRED_COLORINTENSITY
    };

    static engine::GLProgram* getGLProgram(Type type);
    static void loadDefaultCustomShaders();
};
