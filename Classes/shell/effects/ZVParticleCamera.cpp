/*
 * Keeps a view and a projection matrix and derives the combined matrix and the axis vectors from
 * them.
 */
#include "shell/effects/ZVParticleCamera.h"

namespace {

constexpr std::size_t SIDE = 4;

} // namespace

void ZVParticleCamera::setMatrices(const particles::Matrix4& view, const particles::Matrix4& projection) {
    m_view = view;
    m_projection = projection;
}

particles::Matrix4 ZVParticleCamera::GetViewProjection() const {
    particles::Matrix4 product{};
    for (std::size_t i = 0; i < SIDE; ++i) {
        for (std::size_t j = 0; j < SIDE; ++j) {
            for (std::size_t k = 0; k < SIDE; ++k) {
                // Element 6 (i = 1, j = 2) sums projection elements 4 to 7 times view elements 2,
                // 6, 10 and 14. The sums need the zeroed start, and swapping the two matrices
                // would give another result.
                product[SIDE * i + j] += m_projection[SIDE * i + k] * m_view[SIDE * k + j];
            }
        }
    }
    return product;
}

engine::Vec3 ZVParticleCamera::axis(std::size_t index) const {
    return {m_view[index], m_view[SIDE + index], m_view[2 * SIDE + index]};
}
