/*
 * Takes a camera's eye and axes from the columns of its camera-to-world matrix; normalizing drops
 * any scale it carries.
 */
#include "engine/particles/Particle.h"

namespace Engine {

ParticleView ParticleView::FromCamera(const Matrix4& cameraToWorld) {
    ParticleView view;
    view.eye = Vector3(cameraToWorld[3]);
    view.right = glm::normalize(Vector3(cameraToWorld[0]));
    view.up = glm::normalize(Vector3(cameraToWorld[1]));
    view.forward = glm::normalize(Vector3(cameraToWorld[2]));
    return view;
}

}  // namespace Engine
