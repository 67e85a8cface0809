#pragma once

#include "engine/core/Geometry.h"

#include <array>

namespace particles {

/// Laid out as OpenGL does: the translation is in elements 12 to 14.
using Matrix4 = std::array<float, 16>;

inline constexpr Matrix4 IDENTITY{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

/// How the kit looks at its effects. The game supplies it.
class Camera {
public:
    virtual Matrix4 GetViewProjection() const = 0;
    virtual const Matrix4& GetProjectionMatrix() const = 0;
    virtual const Matrix4& GetViewMatrix() const = 0;
    virtual engine::Vec3 GetForwardVector() const = 0;
    virtual engine::Vec3 GetRightVector() const = 0;
    virtual engine::Vec3 GetUpVector() const = 0;
    virtual ~Camera() = default;
};

Matrix4 perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane);
Matrix4 translation(float x, float y, float z);

} // namespace particles
