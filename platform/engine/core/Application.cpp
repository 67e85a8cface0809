/*
 * Keeps a global pointer to the application constructed last; a destructor clears it only if it
 * still points to that object.
 */
#include "engine/core/Application.h"

namespace engine {
namespace {

Application* instance = nullptr;

} // namespace

Application::Application() {
    instance = this;
}

Application::~Application() {
    if (instance == this) {
        instance = nullptr;
    }
}

Application* Application::getInstance() {
    return instance;
}

} // namespace engine
