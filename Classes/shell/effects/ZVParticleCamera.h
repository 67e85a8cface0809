/*
 * Holds the matrices that the particle kit reads through particles::Camera. Both are the identity
 * until setMatrices() is called, and the combined matrix and the axes are worked out anew on each
 * request, so they follow the latest matrices.
 */
#pragma once

#include "particles/Camera.h"

/// Gives the particle kit its view and projection.
class ZVParticleCamera : public particles::Camera {
public:
    void setMatrices(const particles::Matrix4& view, const particles::Matrix4& projection);

    particles::Matrix4 GetViewProjection() const override;
    // Refers to the member itself, so the result changes with setMatrices() and must not outlive
    // the camera.
    const particles::Matrix4& GetProjectionMatrix() const override { return m_projection; }
    const particles::Matrix4& GetViewMatrix() const override { return m_view; }
    engine::Vec3 GetForwardVector() const override { return axis(2); }
    engine::Vec3 GetRightVector() const override { return axis(0); }
    engine::Vec3 GetUpVector() const override { return axis(1); }

private:
    // Takes every fourth element of the view: index 1 gives elements 1, 5 and 9.
    engine::Vec3 axis(std::size_t index) const;

    particles::Matrix4 m_view = particles::IDENTITY;
    particles::Matrix4 m_projection = particles::IDENTITY;
};
