/*
 * Keeps a single pointer to the application constructed last, and clears it when that same object
 * is destroyed.
 */
#include "engine/scene/Application.h"

namespace stage {
namespace {

Application* currentApplication = nullptr;

}  // namespace

Application::Application() {
    currentApplication = this;
}

Application::~Application() {
    if (currentApplication == this) currentApplication = nullptr;
}

Application* Application::current() {
    return currentApplication;
}

}  // namespace stage
