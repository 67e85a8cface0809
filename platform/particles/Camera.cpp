/*
 * Builds matrices with glm and returns them as plain arrays, which keeps glm out of the header.
 */
#include "particles/Camera.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

namespace particles {
namespace {

Matrix4 elementsOf(const glm::mat4& matrix) {
    Matrix4 elements;
    // glm stores its columns one after another, the same layout as Matrix4, so a straight copy is
    // enough.
    std::copy_n(glm::value_ptr(matrix), elements.size(), elements.begin());
    return elements;
}

} // namespace

Matrix4 perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane) {
    return elementsOf(glm::perspective(glm::radians(verticalDegrees), aspect, nearPlane, farPlane));
}

Matrix4 translation(float x, float y, float z) {
    return elementsOf(glm::translate(glm::mat4(1), {x, y, z}));
}

} // namespace particles
