/*
 * Couples a NavAgent, which works out the motion, to the scene node that shows it. Each frame it
 * looks for the named surface if it holds none, carries any outside move of the node into the
 * agent, advances the agent and writes the new position back to the node. nodePosition and
 * following are what tell the component's own moves from those made by others.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/Node.h"

#include <glm/trigonometric.hpp>

namespace Tolvo::Engine {

bool NavMeshAgent::SetDestination(glm::vec2 point) {
    if (!IsActiveAndEnabled()) {
        return false;
    }
    FindSurface();
    FollowNode();
    return agent.SetDestination(point);
}

void NavMeshAgent::Stop() {
    agent.Stop();
}

float NavMeshAgent::Heading() const {
    return glm::degrees(agent.Heading());
}

void NavMeshAgent::SetSurface(NavMeshSurface& newSurface) {
    surface = Ref<NavMeshSurface>(newSurface);
    agent.SetMesh(newSurface.Mesh());
    // The agent's position belongs to the old map, so clearing this makes FollowNode warp it even
    // though the node has not moved.
    following = false;
    if (IsActiveAndEnabled()) {
        FollowNode();
    }
}

void NavMeshAgent::OnEnable() {
    ApplySettings();
    agent.SetEnabled(true);
    FindSurface();
    following = false;
    FollowNode();
}

void NavMeshAgent::OnDisable() {
    agent.SetEnabled(false);
}

void NavMeshAgent::Start() {
    FindSurface();
    // A missing surface is only logged here; Update goes on looking, so one enabled later is still
    // taken up.
    if (!surfaceName.empty() && !surface) {
        Log::Error("{}: no navigation surface '{}'", GetNode().Path(), surfaceName);
    }
}

void NavMeshAgent::Update() {
    FindSurface();
    FollowNode();
    bool arrived = agent.Update(Clock::DeltaTime());
    Node& node = GetNode();
    glm::vec2 position = agent.Position();
    if (position != nodePosition) {
        node.SetWorldPosition(glm::vec3(position, node.WorldPosition().z));
        nodePosition = glm::vec2(node.WorldPosition());
    }
    // Listeners run after the node has been written, so they see it at the place of arrival.
    if (arrived) {
        onDestinationReached.Invoke();
    }
}

void NavMeshAgent::FindSurface() {
    if (surface || surfaceName.empty()) {
        return;
    }
    if (NavMeshSurface* found = NavMeshSurface::Find(surfaceName)) {
        surface = Ref<NavMeshSurface>(*found);
        agent.SetMesh(found->Mesh());
        following = false;
    }
}

void NavMeshAgent::FollowNode() {
    Node& node = GetNode();
    glm::vec2 at(node.WorldPosition());
    // The exact comparison holds because nodePosition is read back from the node after each write,
    // so rounding in the transform does not look like an outside move.
    if (following && at == nodePosition) {
        return;
    }
    agent.Warp(at);
    following = true;
    glm::vec2 onMap = agent.Position();
    if (onMap != at) {
        node.SetWorldPosition(glm::vec3(onMap, node.WorldPosition().z));
    }
    nodePosition = glm::vec2(node.WorldPosition());
}

void NavMeshAgent::ApplySettings() {
    // The setting is in degrees and the agent takes radians: 360 becomes about 6.283.
    agent.SetSettings({speed, acceleration, glm::radians(angularSpeed), stoppingDistance});
}

}  // namespace Tolvo::Engine
