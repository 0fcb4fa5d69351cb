/*
 * Keeps scene nodes and a PhysicsWorld in agreement in both directions. A step first brings node
 * placements, collider outlines and wheel joints into the world, then applies queued forces and
 * moves, runs the solver, writes moved bodies back to their nodes and hands the contacts to
 * components. Each Rigidbody2D remembers the placement last seen on both sides, so a write-back is
 * not taken for a move made by code. Instances live in one static registry; an emptied one is only
 * marked retired, and is destroyed at the start of the next StepAll.
 */
#include "engine/physics/PhysicsScene.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace Tolvo::Engine {

namespace {

// Two outlines that differ by less than this share of their size are one:
// rounding as a body moves does not make a collider fitted anew.
constexpr float FitTolerance = 1e-5f;
// The wheel's spring runs along the carrier's own up.
constexpr glm::vec2 WheelAxis{0, 1};

bool NearlyEqual(float a, float b) {
    return std::abs(a - b) <= FitTolerance * std::max({1.0f, std::abs(a), std::abs(b)});
}

bool NearlyEqual(glm::vec2 a, glm::vec2 b) {
    return NearlyEqual(a.x, b.x) && NearlyEqual(a.y, b.y);
}

// Points are compared in order, so the same outline begun at another corner counts as different;
// that costs a refit and nothing more.
bool NearlyEqual(const std::vector<glm::vec2>& a, const std::vector<glm::vec2>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](glm::vec2 p, glm::vec2 q) { return NearlyEqual(p, q); });
}

// Equal indices mean that both variants hold the same kind, which the std::get calls on b rely on.
bool SameShape(const ColliderShape& a, const ColliderShape& b) {
    if (a.index() != b.index()) {
        return false;
    }
    if (auto* box = std::get_if<BoxShape>(&a)) {
        const BoxShape& other = std::get<BoxShape>(b);
        return NearlyEqual(box->size, other.size) && NearlyEqual(box->offset, other.offset) &&
               NearlyEqual(box->angle, other.angle);
    }
    if (auto* circle = std::get_if<CircleShape>(&a)) {
        const CircleShape& other = std::get<CircleShape>(b);
        return NearlyEqual(circle->radius, other.radius) && NearlyEqual(circle->offset, other.offset);
    }
    if (auto* polygon = std::get_if<PolygonShape>(&a)) {
        return NearlyEqual(polygon->points, std::get<PolygonShape>(b).points);
    }
    // The last alternative is taken without a test. A further kind of shape needs its own branch
    // above, or std::get throws here.
    return NearlyEqual(std::get<EdgeChainShape>(a).points, std::get<EdgeChainShape>(b).points);
}

// The third coordinate of 1 lets the matrix's translation act on the point.
glm::vec2 Apply(const glm::mat3& m, glm::vec2 point) {
    return glm::vec2(m * glm::vec3(point, 1));
}

std::vector<glm::vec2> Apply(const glm::mat3& m, std::vector<glm::vec2> points) {
    for (glm::vec2& point : points) {
        point = Apply(m, point);
    }
    return points;
}

// The 2D part of a node's 4x4 transform.
glm::mat3 Affine(const glm::mat4& m) {
    // GLM stores columns: the first two are the x and y axes, and column 3 of the 4x4 is the
    // translation. The z axis is dropped.
    return glm::mat3(glm::vec3(m[0].x, m[0].y, 0), glm::vec3(m[1].x, m[1].y, 0),
                     glm::vec3(m[3].x, m[3].y, 1));
}

// From a node's own space to the frame of the body it goes on: the body
// stands at its node's world position, turned by its world angle.
glm::mat3 ToBodyFrame(const Node& node, const Node& bodyNode) {
    // Only position and angle go into the frame. The scale in LocalToWorld therefore stays in the
    // result and ends up in the outline, since a body itself has no scale.
    glm::mat4 frame = glm::translate(glm::mat4(1), glm::vec3(glm::vec2(bodyNode.WorldPosition()), 0));
    frame = glm::rotate(frame, glm::radians(bodyNode.WorldAngle()), glm::vec3(0, 0, 1));
    return Affine(glm::inverse(frame) * node.LocalToWorld());
}

// The same placing and turning, at full size.
glm::mat3 WithoutScale(glm::mat3 m) {
    // An axis scaled to zero has no direction and normalizing it would give NaN. Across then falls
    // back to (1, 0), and up to across turned a quarter counter-clockwise.
    glm::vec2 across(m[0]);
    glm::vec2 up(m[1]);
    across = glm::length(across) > 0 ? glm::normalize(across) : glm::vec2(1, 0);
    up = glm::length(up) > 0 ? glm::normalize(up) : glm::vec2(-across.y, across.x);
    m[0] = glm::vec3(across, 0);
    m[1] = glm::vec3(up, 0);
    return m;
}

// An outline moved into a body's frame. A box stays a box unless the node is
// sheared (scaled unevenly under a turned parent); then it becomes its four
// corners.
ColliderShape InBodyFrame(const ColliderShape& local, const glm::mat3& m) {
    glm::vec2 across(m[0]);
    glm::vec2 up(m[1]);
    if (auto* box = std::get_if<BoxShape>(&local)) {
        float acrossLength = glm::length(across);
        float upLength = glm::length(up);
        // Dividing out the lengths, this asks whether the cosine between the axes exceeds the
        // tolerance, whatever the scale. With an axis of length zero both sides are 0, and the box
        // counts as not sheared.
        bool sheared = std::abs(glm::dot(across, up)) > FitTolerance * acrossLength * upLength;
        if (!sheared) {
            // With across = (0, 2) and up = (-3, 0), a 1 by 1 box becomes 2 by 3, turned by a
            // quarter. Lengths carry no sign, but a mirrored axis still gives the same outline
            // because a box is symmetric.
            return BoxShape{box->size * glm::vec2(acrossLength, upLength), Apply(m, box->offset),
                            std::atan2(across.y, across.x)};
        }
        // A box of 2 by 4 without an offset gives (-1, -2), (1, -2), (1, 2), (-1, 2),
        // counter-clockwise before m is applied.
        glm::vec2 half = box->size / 2.0f;
        return PolygonShape{
            Apply(m, {box->offset + glm::vec2(-half.x, -half.y), box->offset + glm::vec2(half.x, -half.y),
                      box->offset + glm::vec2(half.x, half.y), box->offset + glm::vec2(-half.x, half.y)})};
    }
    if (auto* circle = std::get_if<CircleShape>(&local)) {
        // A circle cannot become an ellipse, so the larger scale wins: radius 1 under a scale of 2
        // by 3 becomes 3.
        float scale = std::max(glm::length(across), glm::length(up));
        return CircleShape{circle->radius * scale, Apply(m, circle->offset)};
    }
    if (auto* polygon = std::get_if<PolygonShape>(&local)) {
        return PolygonShape{Apply(m, polygon->points)};
    }
    return EdgeChainShape{Apply(m, std::get<EdgeChainShape>(local).points)};
}

// Packs the index into the high half and the generation into the low half: index 5, generation 2
// gives 0x0000000500000002. The index is widened first, because shifting a 32-bit value by 32 is
// undefined. ColliderOf unpacks it and must change along with this.
std::uint64_t UserIdOf(const Component& component) {
    ObjectId id = component.Id();
    return (std::uint64_t{id.index} << 32) | id.generation;
}

// Sweeps out dead entries along with the item. An item that is not listed is no error.
template <class T>
void Erase(std::vector<Ref<T>>& list, const T& item) {
    std::erase_if(list, [&](const Ref<T>& ref) { return !ref || ref.Get() == &item; });
}

// Cleans the list in place but returns a copy. Callers loop over the copy, so callbacks may
// register or remove components meanwhile; an entry can still die during the loop, which is why
// callers test each Ref again.
template <class T>
std::vector<Ref<T>> Alive(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& ref) { return !ref; });
    return list;
}

const char* TypeNameOf(const Component& component) {
    return component.GetType() ? component.GetType()->name.c_str() : "collider";
}

}  // namespace

PhysicsScene::PhysicsScene(Scene& scene, float unitsPerMetre, glm::vec2 gravity)
    : scene(&scene), world(unitsPerMetre, gravity) {}

// The unique_ptrs keep each PhysicsScene at its address while the vector grows, which the raw
// pointers from For and All depend on.
std::vector<std::unique_ptr<PhysicsScene>>& PhysicsScene::Registry() {
    static std::vector<std::unique_ptr<PhysicsScene>> registry;
    return registry;
}

// Retired entries are passed over. A scene that empties and fills again between two steps thus
// gets a new PhysicsScene, while the old one waits for Prune.
PhysicsScene* PhysicsScene::For(Node& node) {
    Scene* scene = node.GetScene();
    if (scene == nullptr) {
        return nullptr;
    }
    for (const std::unique_ptr<PhysicsScene>& physics : Registry()) {
        if (!physics->retired && physics->scene == scene) {
            return physics.get();
        }
    }
    // The node that asks first decides between canvas and world defaults for the whole scene;
    // later nodes get what was made here.
    bool onCanvas = node.HasRect();
    const PhysicsSettings* settings = scene->FindObjectOfType<PhysicsSettings>(true);
    float unitsPerMetre =
        settings ? settings->UnitsPerMetre(onCanvas)
                 : (onCanvas ? PhysicsSettings::CanvasUnitsPerMetre : PhysicsSettings::WorldUnitsPerMetre);
    glm::vec2 gravity = settings
                            ? settings->Gravity(onCanvas)
                            : (onCanvas ? PhysicsSettings::CanvasGravity : PhysicsSettings::WorldGravity);
    Registry().push_back(std::make_unique<PhysicsScene>(*scene, unitsPerMetre, gravity));
    return Registry().back().get();
}

std::vector<PhysicsScene*> PhysicsScene::All() {
    std::vector<PhysicsScene*> all;
    for (const std::unique_ptr<PhysicsScene>& physics : Registry()) {
        if (!physics->retired) {
            all.push_back(physics.get());
        }
    }
    return all;
}

void PhysicsScene::Prune() {
    std::erase_if(Registry(), [](const std::unique_ptr<PhysicsScene>& physics) { return physics->retired; });
}

// Pruning comes before the loop, so a scene that retires during its own step is not destroyed
// under it. All returns a snapshot: physics made by a callback is first stepped in the next call.
void PhysicsScene::StepAll(float seconds) {
    Prune();
    for (PhysicsScene* physics : All()) {
        physics->Step(seconds);
    }
}

// Entries are counted without testing their Refs, so a dead one keeps the scene in use until Erase
// or Alive sweeps it out.
bool PhysicsScene::IsEmpty() const {
    return bodies.empty() && colliders.empty() && joints.empty();
}

// Retiring is final: nothing sets the flag back, and For makes a new PhysicsScene instead.
void PhysicsScene::Retire() {
    if (IsEmpty()) {
        retired = true;
        touching.clear();
    }
}

// Registration.

void PhysicsScene::Add(Rigidbody2D& body) {
    bodies.emplace_back(body);
}

// Takes the component off the list only; its body in the world is not destroyed here.
void PhysicsScene::Remove(Rigidbody2D& body) {
    Erase(bodies, body);
    Retire();
}

// Only lists the collider. Its shape enters the world when a Sync reaches Fit.
void PhysicsScene::Add(Collider& collider) {
    colliders.emplace_back(collider);
}

void PhysicsScene::Remove(Collider& collider) {
    Erase(colliders, collider);
    Retire();
}

void PhysicsScene::Add(WheelJoint2D& joint) {
    joints.emplace_back(joint);
}

void PhysicsScene::Remove(WheelJoint2D& joint) {
    Erase(joints, joint);
    Retire();
}

// Keeping the world with the nodes.

void PhysicsScene::Sync() {
    if (retired) {
        return;
    }
    // Bodies come first: a wheel joint is anchored relative to where its two bodies stand at that
    // moment, so they must already be at their nodes.
    for (Ref<Rigidbody2D>& body : Alive(bodies)) {
        if (Rigidbody2D* live = body.Get()) {
            SyncBody(*live);
        }
    }
    for (Ref<Collider>& collider : Alive(colliders)) {
        if (Collider* live = collider.Get()) {
            Fit(*live);
        }
    }
    for (Ref<WheelJoint2D>& joint : Alive(joints)) {
        if (WheelJoint2D* live = joint.Get()) {
            Connect(*live);
        }
    }
}

void PhysicsScene::Sync(Collider& collider) {
    if (Rigidbody2D* owner = collider.AttachedRigidbody()) {
        if (owner->EnsureBody()) {
            SyncBody(*owner);
        }
    }
    Fit(collider);
}

void PhysicsScene::SyncBody(Rigidbody2D& body) {
    if (!world.IsValid(body.id)) {
        return;
    }
    const Node& node = body.GetNode();
    std::uint64_t now = Node::PlacementClock();
    // A matchedAt of 0 stands for never matched. Otherwise an unchanged node is passed over
    // without working out its world placement.
    if (body.matchedAt != 0 && !node.PlacementChangedSince(body.matchedAt)) {
        return;
    }
    body.matchedAt = now;
    glm::vec2 position(node.WorldPosition());
    float angle = node.WorldAngle();
    // The comparison is exact and against the node's values, not the body's. A node that MoveNodes
    // has just written counts as changed for the clock, but stops here, so the body is not set
    // back to a rounded copy of its own position.
    if (position == body.nodePosition && angle == body.nodeAngle) {
        return;
    }
    world.SetTransform(body.id, position, glm::radians(angle));
    body.nodePosition = position;
    body.nodeAngle = angle;
    // Read back instead of copied: the world keeps metres, so the round trip may round, and
    // SetTransform may skip a tiny move. MoveNodes compares exactly with these values and would
    // otherwise see a move that never happened.
    body.bodyPosition = world.Position(body.id);
    body.bodyAngle = world.Angle(body.id);
}

void PhysicsScene::Fit(Collider& collider) {
    if (collider.physics != this || IsFitted(collider)) {
        return;
    }
    // The clock is read before fitting, so a change during Refit still counts as later. A failed
    // Refit stores 0, which has the collider tried again at the next Sync.
    std::uint64_t now = Node::PlacementClock();
    collider.fittedAt = Refit(collider) ? now : 0;
    collider.NoteOutlineSource();
}

bool PhysicsScene::IsFitted(const Collider& collider) const {
    if (collider.fittedAt == 0 || collider.fittedAsTrigger != collider.isTrigger ||
        collider.OutlineSourceChanged()) {
        return false;
    }
    // In the world, or refused or shrunk out of it as it was fitted.
    bool placed = world.IsValid(collider.id) || (!collider.id && collider.fittedShape);
    // The owner is looked up each time, because a Rigidbody2D can be added or removed without the
    // collider's node moving.
    return placed && !collider.GetNode().PlacementChangedSince(collider.fittedAt) &&
           collider.rigidbody.Get() == collider.AttachedRigidbody();
}

// Works in stages: settle which Rigidbody2D owns the collider, find or make the body it goes on,
// move the outline into that body's frame, then make the smallest change that suffices. That is
// nothing, taking it out, SetShape, or removing and adding it.
bool PhysicsScene::Refit(Collider& collider) {
    Node& node = collider.GetNode();
    Rigidbody2D* owner = collider.AttachedRigidbody();
    if (collider.rigidbody.Get() != owner) {
        // A rigid body came, went, or the node moved under another one.
        if (world.IsValid(collider.id)) {
            world.RemoveCollider(collider.id);
        }
        collider.id = {};
        collider.fittedShape.reset();
        collider.rigidbody = Ref<Rigidbody2D>(owner);
    }
    BodyId body;
    const Node* bodyNode = &node;
    if (owner != nullptr) {
        // A collider that gains an owner gives up its private static body. Its shape has already
        // been removed above, where the change of owner was noticed.
        if (world.IsValid(collider.ownBody)) {
            world.DestroyBody(collider.ownBody);
            collider.ownBody = {};
        }
        body = owner->EnsureBody();
        bodyNode = &owner->GetNode();
    } else {
        glm::vec2 position(node.WorldPosition());
        float angle = node.WorldAngle();
        if (!world.IsValid(collider.ownBody)) {
            collider.ownBody = world.CreateBody(
                {.type = BodyType::Static, .position = position, .angle = glm::radians(angle)});
            // Whatever id was held belongs to no shape on this new body; clearing it leads on to
            // AddCollider below. This also covers an owner that was destroyed: its Ref reads as
            // null, equal to the missing owner, so the block above did not run.
            collider.id = {};
            collider.fittedShape.reset();
        } else if (position != collider.ownBodyPosition || angle != collider.ownBodyAngle) {
            world.SetTransform(collider.ownBody, position, glm::radians(angle));
        }
        collider.ownBodyPosition = position;
        collider.ownBodyAngle = angle;
        body = collider.ownBody;
    }
    if (!world.IsValid(body)) {
        return false;
    }
    ColliderShape local = collider.LocalShape();
    glm::mat3 toBody = ToBodyFrame(node, *bodyNode);
    ColliderShape shape = InBodyFrame(local, toBody);
    bool valid = world.IsValid(collider.id);
    bool fitted = collider.fittedShape && SameShape(*collider.fittedShape, shape);
    // An empty id beside a stored outline marks one that was refused or shrunk away. The same
    // outline is not offered again, which keeps its error from being logged at every Sync.
    bool refused = !collider.id && collider.fittedShape;
    if (fitted && collider.fittedAsTrigger == collider.isTrigger && (valid || refused)) {
        return true;
    }
    // Must be worked out before fittedAsTrigger is overwritten. SetShape keeps the trigger state
    // it finds in the world, so a change of isTrigger needs the collider removed and added.
    bool retrigger = collider.fittedAsTrigger != collider.isTrigger;
    collider.fittedShape = shape;
    collider.fittedAsTrigger = collider.isTrigger;
    // Refused as it is but accepted at full size means that the scale alone is to blame. An
    // outline that is refused at full size too goes on to the logged errors below.
    if (!world.Accepts(shape) && world.Accepts(InBodyFrame(local, WithoutScale(toBody)))) {
        // Shrunk by its node's scale, as it pops in or out: it waits, out of
        // everything, until it grows again.
        if (valid) {
            world.RemoveCollider(collider.id);
        }
        collider.id = {};
        return true;
    }
    if (valid && !retrigger) {
        // Same body, new outline: the collider keeps its place in the probes'
        // order, and a refused outline leaves the old one.
        if (!world.SetShape(collider.id, shape)) {
            Log::Error("{}: the {} keeps its old outline", node.Path(), TypeNameOf(collider));
        }
    } else {
        if (valid) {
            world.RemoveCollider(collider.id);
        }
        // The userId carries the component's identity through the world, so contacts come back as
        // ids to look up and not as pointers that may dangle.
        collider.id = world.AddCollider(
            body, shape,
            {.layer = collider.Layer(), .isTrigger = collider.isTrigger, .userId = UserIdOf(collider)});
        if (!collider.id) {
            Log::Error("{}: the {} takes no part until its outline is fixed", node.Path(),
                       TypeNameOf(collider));
        }
    }
    // True even after a refusal: the outline is settled until something changes.
    return true;
}

void PhysicsScene::Connect(WheelJoint2D& joint) {
    if (joint.physics != this) {
        return;
    }
    Rigidbody2D* carrier = joint.GetNode().GetComponent<Rigidbody2D>();
    Rigidbody2D* wheel = joint.connectedBody.Get();
    BodyId carrierBody = carrier ? carrier->EnsureBody() : BodyId{};
    BodyId wheelBody = wheel ? wheel->EnsureBody() : BodyId{};
    bool sameBodies = joint.carrierBody == carrierBody && joint.wheelBody == wheelBody;
    // Only other bodies or a joint lost from the world lead to a rebuild; a new anchor or motor
    // value on the component does not by itself. The refused flag keeps the error from repeating
    // at each Sync.
    if (sameBodies && (world.IsValid(joint.id) || joint.refused)) {
        return;
    }
    // The joint may already have gone together with one of its bodies, hence the test.
    if (world.IsValid(joint.id)) {
        world.DestroyJoint(joint.id);
    }
    joint.id = {};
    joint.carrierBody = carrierBody;
    joint.wheelBody = wheelBody;
    joint.refused = false;
    if (carrier == nullptr || wheel == nullptr || carrier == wheel) {
        Log::Error("{}: the WheelJoint2D needs a Rigidbody2D on its node and another as its connectedBody",
                   joint.GetNode().Path());
        joint.refused = true;
        return;
    }
    // Here refused stays false, so the joint is tried again at the next Sync.
    if (!world.IsValid(carrierBody) || !world.IsValid(wheelBody)) {
        return;  // a body refused its settings, and said so
    }
    const Node& carrierNode = carrier->GetNode();
    float carrierAngle = glm::radians(carrierNode.WorldAngle());
    // WheelAxis turned by the carrier's angle: at 90 degrees (0, 1) becomes (-1, 0).
    glm::vec2 axis(std::cos(carrierAngle) * WheelAxis.x - std::sin(carrierAngle) * WheelAxis.y,
                   std::sin(carrierAngle) * WheelAxis.x + std::cos(carrierAngle) * WheelAxis.y);
    WheelJointSettings settings;
    // The component's anchor lies in the wheel node's own space, while the world wants a world
    // position.
    settings.anchor = wheel->GetNode().TransformPoint(joint.anchor);
    settings.axis = axis;
    settings.motorEnabled = joint.useMotor;
    settings.motorSpeed = glm::radians(joint.motorSpeed);
    settings.maxMotorTorque = joint.maxMotorTorque;
    joint.id = world.CreateWheelJoint(carrierBody, wheelBody, settings);
    joint.refused = !joint.id;
}

// A step.

void PhysicsScene::Step(float seconds) {
    // StepAll's snapshot may still hold a scene that retired while an earlier one was stepped.
    if (retired) {
        return;
    }
    Sync();
    struct Move {
        BodyId body;
        glm::vec2 target;
        glm::vec2 velocity;
    };
    std::vector<Move> moves;
    for (Ref<Rigidbody2D>& ref : Alive(bodies)) {
        Rigidbody2D* body = ref.Get();
        if (body == nullptr || !world.IsValid(body->id)) {
            continue;
        }
        if (body->pendingForce != glm::vec2(0, 0)) {
            // Force times time: 100 over 0.02 s is an impulse of 2. It is applied before the move
            // below reads the velocity, so the push is part of what is restored after the step.
            // Clearing it makes each force last one step.
            world.ApplyLinearImpulse(body->id, body->pendingForce * seconds);
            body->pendingForce = {0, 0};
        }
        if (body->pendingMove) {
            glm::vec2 velocity = world.LinearVelocity(body->id);
            // The speed that covers the distance in exactly one step: 10 units in 0.02 s is 500
            // units per second.
            world.SetLinearVelocity(body->id, (*body->pendingMove - world.Position(body->id)) / seconds);
            moves.push_back({body->id, *body->pendingMove, velocity});
            body->pendingMove.reset();
        }
    }
    world.Step(seconds);
    for (const Move& move : moves) {
        if (!world.IsValid(move.body)) {
            continue;
        }
        // The borrowed speed must not outlast the step. This also drops whatever the solver did to
        // the velocity meanwhile.
        world.SetLinearVelocity(move.body, move.velocity);
        // The solver sweeps at most 2 metres a step; a kinematic body, which
        // nothing stops, jumps the rest of a longer move.
        if (world.Type(move.body) == BodyType::Kinematic) {
            world.SetTransform(move.body, move.target, world.Angle(move.body));
        }
    }
    // Nodes move before contacts are delivered, so listeners find them where the step left the
    // bodies.
    MoveNodes();
    Deliver(world.TakeContacts());
}

void PhysicsScene::MoveNodes() {
    for (Ref<Rigidbody2D>& ref : Alive(bodies)) {
        Rigidbody2D* body = ref.Get();
        if (body == nullptr || !world.IsValid(body->id) || !world.IsSimulated(body->id)) {
            continue;
        }
        glm::vec2 position = world.Position(body->id);
        float angle = world.Angle(body->id);
        // A body at rest returns exactly the stored values, so its node is not written and its
        // placement does not count as changed.
        if (position == body->bodyPosition && angle == body->bodyAngle) {
            continue;
        }
        Node& node = body->GetNode();
        // Position and angle are tested apart: a body that only slides does not have its node's
        // angle rewritten with rounding. The node's z is kept, as the world knows none.
        if (position != body->bodyPosition) {
            node.SetWorldPosition(glm::vec3(position, node.WorldPosition().z));
        }
        if (angle != body->bodyAngle) {
            node.SetWorldAngle(glm::degrees(angle));
        }
        body->bodyPosition = position;
        body->bodyAngle = angle;
        // Read back from the node, whose stored placement may round differently. SyncBody compares
        // exactly with these.
        body->nodePosition = glm::vec2(node.WorldPosition());
        body->nodeAngle = node.WorldAngle();
    }
}

// Contacts.

Collider* PhysicsScene::ColliderOf(std::uint64_t userId) {
    ObjectId id{static_cast<std::uint32_t>(userId >> 32), static_cast<std::uint32_t>(userId)};
    return dynamic_cast<Collider*>(Object::Find(id));
}

Collider* PhysicsScene::ColliderOf(ColliderId id) const {
    return world.IsValid(id) ? ColliderOf(world.UserId(id)) : nullptr;
}

void PhysicsScene::Tell(Collider& self, Collider& other, bool isTrigger, bool begins) {
    Ref<Collider> otherRef(other);
    // The Refs are gathered first because a listener may add or remove components, which would
    // upset a loop over the node's own list. Components added meanwhile are not told of this
    // contact.
    std::vector<Ref<Component>> listeners;
    for (const std::unique_ptr<Component>& component : self.GetNode().Components()) {
        listeners.emplace_back(*component);
    }
    const char* step = isTrigger ? (begins ? "OnTriggerEnter" : "OnTriggerExit")
                                 : (begins ? "OnCollisionEnter" : "OnCollisionExit");
    for (Ref<Component>& ref : listeners) {
        Component* listener = ref.Get();
        // The earlier listener may have destroyed the other collider, and then there is nothing
        // left to pass on.
        if (!otherRef) {
            return;
        }
        if (listener == nullptr || !listener->IsActiveAndEnabled()) {
            continue;
        }
        Scene::Guard(*listener, step, [&] {
            if (isTrigger) {
                begins ? listener->OnTriggerEnter(other) : listener->OnTriggerExit(other);
            } else {
                begins ? listener->OnCollisionEnter(other) : listener->OnCollisionExit(other);
            }
        });
    }
}

void PhysicsScene::TellBoth(Collider& a, Collider& b, bool isTrigger, bool begins) {
    Ref<Collider> first(a);
    Ref<Collider> second(b);
    Tell(a, b, isTrigger, begins);
    if (first && second) {
        Tell(b, a, isTrigger, begins);
    }
}

void PhysicsScene::Deliver(const std::vector<ContactEvent>& events) {
    auto keyOf = [](const ContactEvent& event) -> PairKey {
        // Ordering makes (7, 3) and (3, 7) one key. The declared return type matters: std::minmax
        // yields references into the event, which are copied into values here.
        return std::minmax(event.userIdA, event.userIdB);
    };
    std::vector<bool> consumed(events.size(), false);
    for (std::size_t i = 0; i < events.size(); ++i) {
        const ContactEvent& event = events[i];
        PairKey key = keyOf(event);
        if (event.phase == ContactEvent::Phase::End) {
            auto found = touching.find(key);
            if (found == touching.end()) {
                continue;  // told already, when a collider left
            }
            // A collider fitted anew ends its contacts and begins them again
            // in the same step: for its components it never let go.
            auto again = std::find_if(events.begin() + static_cast<std::ptrdiff_t>(i) + 1, events.end(),
                                      [&](const ContactEvent& later) {
                                          // A pair that turned from solid to trigger, or back,
                                          // does not match: its components hear the old kind end
                                          // and the new kind begin.
                                          return later.phase == ContactEvent::Phase::Begin &&
                                                 later.isTrigger == found->second && keyOf(later) == key;
                                      });
            if (again != events.end()) {
                consumed[static_cast<std::size_t>(again - events.begin())] = true;
                continue;
            }
            Collider* a = ColliderOf(event.userIdA);
            Collider* b = ColliderOf(event.userIdB);
            bool isTrigger = found->second;
            // Erased before anyone is told, since a listener may call EndContactsOf, which would
            // otherwise find the pair and tell it twice. The trigger flag is copied first because
            // the iterator dies here.
            touching.erase(found);
            if (a != nullptr && b != nullptr) {
                TellBoth(*a, *b, isTrigger, false);
            }
            continue;
        }
        if (consumed[i] || touching.contains(key)) {
            continue;
        }
        Collider* a = ColliderOf(event.userIdA);
        Collider* b = ColliderOf(event.userIdB);
        if (a == nullptr || b == nullptr || a->physics != this || b->physics != this) {
            continue;  // one side left while the others were told
        }
        // Entered before telling, so that a listener which removes one of the colliders gets a
        // matching end.
        touching[key] = event.isTrigger;
        TellBoth(*a, *b, event.isTrigger, true);
    }
}

void PhysicsScene::EndContactsOf(const Collider& collider, bool tell) {
    std::uint64_t self = UserIdOf(collider);
    // Pairs leave the map before anyone is told, because listeners may change it. The End event
    // that the world reports later then finds no entry, and Deliver skips it.
    std::vector<std::pair<std::uint64_t, bool>> ended;
    for (auto it = touching.begin(); it != touching.end();) {
        if (it->first.first == self || it->first.second == self) {
            ended.emplace_back(it->first.first == self ? it->first.second : it->first.first, it->second);
            it = touching.erase(it);
        } else {
            ++it;
        }
    }
    Collider* leaving = tell ? ColliderOf(self) : nullptr;
    for (auto [otherId, isTrigger] : ended) {
        // Looked up anew in each round, as an earlier listener may have destroyed this collider.
        Collider* other = ColliderOf(otherId);
        if (leaving == nullptr || other == nullptr) {
            continue;
        }
        TellBoth(*leaving, *other, isTrigger, false);
    }
}

void PhysicsScene::EndContactsOf(const Rigidbody2D& body) {
    for (Ref<Collider>& ref : Alive(colliders)) {
        Collider* collider = ref.Get();
        // Goes by the owner stored at the last Refit, so a collider not yet fitted to this body is
        // passed over.
        if (collider != nullptr && collider->rigidbody.Get() == &body) {
            EndContactsOf(*collider, true);
        }
    }
}

}  // namespace Tolvo::Engine
