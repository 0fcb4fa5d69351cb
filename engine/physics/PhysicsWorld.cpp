/*
 * Wraps a Box2D world behind ids and the caller's own units, converting to metres on the way in
 * and back on the way out. Bodies, colliders and joints are records in Impl's tables, and one
 * collider may own several fixtures. Solid contacts come from the solver's callbacks, while
 * trigger overlaps are worked out after each step by UpdateTriggerContacts; both wait in a queue
 * until TakeContacts. Changes that could alter an overlap without moving a body set triggersStale,
 * so that the next step looks at every trigger again.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Log.h"
#include "engine/physics/FixtureGeometry.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/ShapeConverter.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_joint.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

namespace Tolvo::Engine {

namespace {

// Rounds of the constraint solver in each step. More of them make stacks and joints stiffer and
// the step slower.
constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;
// Every solver shape weighs this much per square metre before the body's own
// mass is spread over them.
constexpr float ShapeDensity = 1;
// The solver's shapes of enabled solid colliders all share one category.
constexpr std::uint16_t SolidCategory = 0x0001;
constexpr std::uint16_t AllCategories = 0xFFFF;

bool IsFinite(glm::vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Whether two floats are the same but for rounding in the unit conversions.
bool NearlyEqual(float a, float b) {
    // Much tighter than a visible move: about 0.0000005 for values up to 1, and about 0.00005 at
    // 100.
    return std::abs(a - b) <= 4 * FLT_EPSILON * std::max(1.0f, std::max(std::abs(a), std::abs(b)));
}

b2BodyType ToSolver(BodyType type) {
    switch (type) {
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Dynamic:
            return b2_dynamicBody;
    }
    // Reached only by a value outside the enumeration.
    return b2_staticBody;
}

BodyType FromSolver(b2BodyType type) {
    switch (type) {
        case b2_staticBody:
            return BodyType::Static;
        case b2_kinematicBody:
            return BodyType::Kinematic;
        case b2_dynamicBody:
            return BodyType::Dynamic;
    }
    return BodyType::Static;
}

// Whether a value is finite; if not, logs that what it was for is refused.
bool IsFiniteOrLogged(glm::vec2 value, std::string_view what) {
    if (IsFinite(value)) {
        return true;
    }
    Log::Error("{} refused: not finite", what);
    return false;
}

bool IsFiniteOrLogged(float value, std::string_view what) {
    // The second coordinate is 0, which is finite, so the value alone decides.
    return IsFiniteOrLogged(glm::vec2(value, 0), what);
}

bool IsValidLayer(int layer) {
    return layer >= 0 && layer < Layers::Count;
}

}  // namespace

// The world's inside.

PhysicsWorld::Impl::Impl(float unitsPerMetre, glm::vec2 gravity)
    : unitsPerMetre(unitsPerMetre), metresPerUnit(1 / unitsPerMetre) {
    // Gravity is a length per second squared and scales like one: -981 at 100 units per metre
    // reaches the solver as -9.81.
    world = std::make_unique<b2World>(ToMetres(gravity));
    // Box2D keeps this raw pointer, so the Impl must stay at its address for as long as the world
    // lives.
    world->SetContactListener(this);
}

// A fixture carries only its collider's slot index; IdAt turns that into the full id. This holds
// because a collider's fixtures are destroyed before its record is.
ColliderId PhysicsWorld::Impl::ColliderOf(const b2Fixture& fixture) const {
    // The solver offers no const access to a shape's user data.
    return colliders.IdAt(static_cast<std::uint32_t>(const_cast<b2Fixture&>(fixture).GetUserData().pointer));
}

const ColliderRecord& PhysicsWorld::Impl::RecordOf(const b2Fixture& fixture) const {
    return colliders.Get(ColliderOf(fixture));
}

bool PhysicsWorld::Impl::IsActive(const ColliderRecord& collider) const {
    return collider.enabled && bodies.Get(collider.body).body->IsEnabled();
}

// Box2D works out mass from density whenever fixtures, type or fixed rotation change. This puts
// the body's own mass back, so it has to follow each such change. The centre of mass stays where
// the shapes put it.
void PhysicsWorld::Impl::ApplyMass(BodyRecord& record) {
    b2Body& body = *record.body;
    if (body.GetType() != b2_dynamicBody) {
        return;
    }
    // Starts again from the density figures, so that the factor below is not applied to inertia
    // that was already scaled.
    body.ResetMassData();
    b2MassData mass;
    body.GetMassData(&mass);
    if (mass.mass > 0) {
        // A 2 by 1 metre box weighs 2 at the shape density; for a body of mass 10 its inertia is
        // multiplied by 5.
        mass.I *= record.mass / mass.mass;
    } else {
        // Only edges, which weigh nothing: the body cannot turn.
        mass.center.SetZero();
        mass.I = 0;
    }
    mass.mass = record.mass;
    body.SetMassData(&mass);
}

// Sleeping bodies do not notice that something beside them changed and would hang in the air. The
// contact list reaches those that were touching, the bounds query those near where the shapes are
// now.
void PhysicsWorld::Impl::WakeNeighbours(b2Body& body) {
    for (b2ContactEdge* edge = body.GetContactList(); edge != nullptr; edge = edge->next) {
        edge->other->SetAwake(true);
    }
    struct Waker : b2QueryCallback {
        b2Body* self = nullptr;
        bool ReportFixture(b2Fixture* fixture) override {
            if (fixture->GetBody() != self) {
                fixture->GetBody()->SetAwake(true);
            }
            // Returning true tells Box2D to go on with the query.
            return true;
        }
    } waker;
    waker.self = &body;
    for (b2Fixture* fixture = body.GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
        world->QueryAABB(&waker, FixtureGeometry::Bounds(*fixture));
    }
}

// Triggers and disabled colliders get an empty category and mask, so the solver makes no contacts
// for them; trigger overlaps are found by queries, which ignore the filter. The layer is not used,
// so layers do not keep solid colliders apart.
b2Filter PhysicsWorld::Impl::FilterFor(const ColliderRecord& collider) {
    b2Filter filter;
    bool meets = collider.enabled && !collider.isTrigger;
    filter.categoryBits = meets ? SolidCategory : 0;
    filter.maskBits = meets ? AllCategories : 0;
    return filter;
}

void PhysicsWorld::Impl::DestroyColliderRecord(ColliderId id) {
    ColliderRecord& collider = colliders.Get(id);
    // Comes first, since the record that names the body is gone after Remove. The body's record
    // must still exist at this point.
    std::erase(bodies.Get(collider.body).colliders, id);
    colliders.Remove(id);
}

ContactQueue::Side PhysicsWorld::Impl::SideOf(const b2Fixture& fixture) const {
    return ContactQueue::Side{ColliderOf(fixture), RecordOf(fixture).userId};
}

// Called for each touching pair of fixtures, so colliders made of several can report more than
// once. Ordered removes the difference between A meeting B and B meeting A.
void PhysicsWorld::Impl::BeginContact(b2Contact* contact) {
    contacts.SolidBegan(
        ContactQueue::Ordered(SideOf(*contact->GetFixtureA()), SideOf(*contact->GetFixtureB())));
}

// The solver also calls this while a fixture or a body is being destroyed, outside any step.
// SideOf reads both records, so they may be removed only after the fixtures.
void PhysicsWorld::Impl::EndContact(b2Contact* contact) {
    contacts.SolidEnded(
        ContactQueue::Ordered(SideOf(*contact->GetFixtureA()), SideOf(*contact->GetFixtureB())));
}

namespace {

// Exact on purpose to fit its use: a body that sleeps or stands still keeps the same bits and does
// not count as moved.
bool SameTransform(const b2Transform& a, const b2Transform& b) {
    return a.p.x == b.p.x && a.p.y == b.p.y && a.q.s == b.q.s && a.q.c == b.q.c;
}

}  // namespace

bool PhysicsWorld::Impl::TriggerOverlap(const b2Fixture& a, const b2Fixture& b) const {
    // Shapes on one body move as one and do not touch each other, as with solid ones.
    if (a.GetBody() == b.GetBody()) {
        return false;
    }
    const ColliderRecord& first = RecordOf(a);
    const ColliderRecord& second = RecordOf(b);
    if (!IsActive(first) || !IsActive(second)) {
        return false;
    }
    // A trigger tests the other against itself; two triggers meet when either finds the other.
    return (first.isTrigger && FixtureGeometry::Overlap(a, b)) ||
           (second.isTrigger && FixtureGeometry::Overlap(b, a));
}

// Finds candidates by bounding box and lets TriggerOverlap make the exact test. With triggersOnly
// set, solid candidates are dropped early, which suits a solid fixture: two solids cannot form a
// trigger pair.
void PhysicsWorld::Impl::AddTriggerPairsOf(const b2Fixture& fixture, bool triggersOnly,
                                           std::map<ContactQueue::PairKey, ContactQueue::Pair>& touching) {
    struct Finder : b2QueryCallback {
        Impl* impl = nullptr;
        const b2Fixture* own = nullptr;
        bool triggersOnly = false;
        std::map<ContactQueue::PairKey, ContactQueue::Pair>* touching = nullptr;
        bool ReportFixture(b2Fixture* other) override {
            if (triggersOnly && !impl->RecordOf(*other).isTrigger) {
                return true;
            }
            if (impl->TriggerOverlap(*own, *other)) {
                ContactQueue::Pair pair = ContactQueue::Ordered(impl->SideOf(*own), impl->SideOf(*other));
                // Several fixtures of the same two colliders lead to one key, and emplace keeps
                // the first.
                touching->emplace(ContactQueue::KeyOf(pair), pair);
            }
            return true;
        }
    } finder;
    finder.impl = this;
    finder.own = &fixture;
    finder.triggersOnly = triggersOnly;
    finder.touching = &touching;
    world->QueryAABB(&finder, FixtureGeometry::Bounds(fixture));
}

void PhysicsWorld::Impl::UpdateTriggerContacts() {
    // Only what moved can begin or end touching, unless something besides the bodies' places
    // changed: then every trigger looks again.
    std::vector<const b2Body*> moved;
    // Goes through all bodies, including those at rest, because each one's transform is stored for
    // comparison after the next step. A body not looked at before counts as moved.
    bodies.ForEach([&](BodyId, BodyRecord& body) {
        const b2Transform& now = body.body->GetTransform();
        if (triggersStale || !body.triggersLooked || !SameTransform(now, body.triggersLookedAt)) {
            moved.push_back(body.body);
        }
        body.triggersLookedAt = now;
        body.triggersLooked = true;
    });
    // With nothing moved the last list still holds. A stale world goes on even when no body is
    // left, so that pairs of destroyed colliders end.
    if (moved.empty() && !triggersStale) {
        return;
    }
    std::map<ContactQueue::PairKey, ContactQueue::Pair> touching;
    // Pairs in which neither side moved are carried over; the rest must be found again or they
    // end. This is left out when stale, as old pairs may then name colliders that are gone:
    // whatever removes a collider has to set triggersStale.
    if (!triggersStale) {
        auto hasMoved = [&](ColliderId collider) {
            return std::find(moved.begin(), moved.end(), bodies.Get(colliders.Get(collider).body).body) !=
                   moved.end();
        };
        for (const auto& [key, pair] : contacts.TouchingTriggers()) {
            if (!hasMoved(pair.a.collider) && !hasMoved(pair.b.collider)) {
                touching.emplace(key, pair);
            }
        }
    }
    // Looking afresh, the triggers find every pair; else a moved trigger finds everything it meets,
    // and anything else that moved finds the triggers it entered.
    bool afresh = std::exchange(triggersStale, false);
    for (const b2Body* body : moved) {
        for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            const ColliderRecord& collider = RecordOf(*fixture);
            if (IsActive(collider) && (collider.isTrigger || !afresh)) {
                AddTriggerPairsOf(*fixture, !collider.isTrigger, touching);
            }
        }
    }
    // The queue receives the full list of touching pairs, not the changes.
    contacts.SetTouchingTriggers(std::move(touching));
}

// The world.

PhysicsWorld::PhysicsWorld(float unitsPerMetre, glm::vec2 gravity) {
    // Impl divides by this value, so zero, negative and non-finite scales are replaced before it
    // is built.
    if (!std::isfinite(unitsPerMetre) || unitsPerMetre <= 0) {
        Log::Error("Physics world refused {} units per metre; it uses 1", unitsPerMetre);
        unitsPerMetre = 1;
    }
    if (!IsFinite(gravity)) {
        Log::Error("Physics world refused a gravity that is not finite; it uses none");
        gravity = glm::vec2(0, 0);
    }
    impl = std::make_unique<Impl>(unitsPerMetre, gravity);
}

// Defined here, where Impl is a complete type, as the unique_ptr needs it to be for deletion.
PhysicsWorld::~PhysicsWorld() = default;

float PhysicsWorld::UnitsPerMetre() const {
    return impl->unitsPerMetre;
}

void PhysicsWorld::Step(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0) {
        Log::Error("Physics step of {} s refused", seconds);
        return;
    }
    impl->world->Step(seconds, VelocityIterations, PositionIterations);
    // Moves asked for while the solver was running are made now, before triggers are looked at, so
    // overlaps reflect the final places. The list is emptied first, and bodies destroyed since are
    // skipped.
    for (const Impl::PendingTransform& pending : std::exchange(impl->pendingTransforms, {})) {
        if (IsValid(pending.body)) {
            SetTransform(pending.body, pending.position, pending.angle);
        }
    }
    impl->UpdateTriggerContacts();
}

std::vector<ContactEvent> PhysicsWorld::TakeContacts() {
    return impl->contacts.Take();
}

// Bodies.

BodyId PhysicsWorld::CreateBody(const BodySettings& settings) {
    // Set before the checks; after a refusal it costs one fresh look at the triggers and nothing
    // else.
    impl->triggersStale = true;
    if (!IsFinite(settings.position) || !std::isfinite(settings.angle) ||
        !std::isfinite(settings.gravityScale) || !std::isfinite(settings.linearDamping) ||
        !std::isfinite(settings.angularDamping)) {
        Log::Error("Physics body refused: a setting is not finite");
        return {};
    }
    // The mass must be above 0 for static and kinematic bodies too. ApplyMass uses it only for
    // dynamic ones, but the record keeps it for a later SetType.
    if (!std::isfinite(settings.mass) || settings.mass <= 0 || settings.linearDamping < 0 ||
        settings.angularDamping < 0) {
        Log::Error("Physics body refused: its mass must be above 0 and its damping not below 0");
        return {};
    }
    b2BodyDef definition;
    definition.type = ToSolver(settings.type);
    definition.position = impl->ToMetres(settings.position);
    definition.angle = settings.angle;
    definition.enabled = settings.simulated;
    definition.gravityScale = settings.gravityScale;
    definition.fixedRotation = settings.fixedRotation;
    definition.linearDamping = settings.linearDamping;
    definition.angularDamping = settings.angularDamping;
    b2Body* body = impl->world->CreateBody(&definition);
    return impl->bodies.Add(BodyRecord{body, settings.mass, {}});
}

void PhysicsWorld::DestroyBody(BodyId id) {
    impl->triggersStale = true;
    BodyRecord& record = impl->bodies.Get(id);
    // The solver destroys the body's joints with it.
    impl->joints.ForEach([&](WheelJointId joint, WheelJointRecord& jointRecord) {
        if (jointRecord.carrier == id || jointRecord.wheel == id) {
            impl->joints.Remove(joint);
        }
    });
    // Contacts end while the body goes, so the colliders' records must outlive it.
    impl->world->DestroyBody(record.body);
    // Loops over a copy, because DestroyColliderRecord erases each id from record.colliders.
    for (ColliderId collider : std::vector<ColliderId>(record.colliders)) {
        impl->DestroyColliderRecord(collider);
    }
    impl->bodies.Remove(id);
}

bool PhysicsWorld::IsValid(BodyId body) const {
    return impl->bodies.Find(body) != nullptr;
}

void PhysicsWorld::SetTransform(BodyId id, glm::vec2 position, float angle) {
    b2Body& body = *impl->bodies.Get(id).body;
    if (!IsFinite(position) || !std::isfinite(angle)) {
        Log::Error("Physics body move refused: the position or angle is not finite");
        return;
    }
    // Box2D does not move bodies in the middle of a step. The move is kept and made by Step
    // afterwards.
    if (impl->world->IsLocked()) {
        impl->pendingTransforms.push_back({id, position, angle});
        return;
    }
    b2Vec2 target = impl->ToMetres(position);
    b2Vec2 now = body.GetPosition();
    // A move no larger than rounding is dropped, since making it would wake the body and its
    // neighbours and keep a resting stack from ever sleeping.
    if (NearlyEqual(target.x, now.x) && NearlyEqual(target.y, now.y) && NearlyEqual(angle, body.GetAngle())) {
        return;
    }
    body.SetTransform(target, angle);
    body.SetAwake(true);
    // Called after the move: the contact list still holds the bodies left behind, while the
    // fixture bounds already lie at the new place.
    impl->WakeNeighbours(body);
}

glm::vec2 PhysicsWorld::Position(BodyId body) const {
    return impl->ToUnits(impl->bodies.Get(body).body->GetPosition());
}

float PhysicsWorld::Angle(BodyId body) const {
    return impl->bodies.Get(body).body->GetAngle();
}

void PhysicsWorld::SetType(BodyId id, BodyType type) {
    impl->triggersStale = true;
    BodyRecord& record = impl->bodies.Get(id);
    if (FromSolver(record.body->GetType()) == type) {
        return;
    }
    record.body->SetType(ToSolver(type));
    // Nothing slows a kinematic body, so speed left over from being dynamic would carry it on for
    // good. For static bodies Box2D clears the speed itself.
    if (type == BodyType::Kinematic) {
        record.body->SetLinearVelocity(b2Vec2_zero);
        record.body->SetAngularVelocity(0);
    }
    impl->ApplyMass(record);
}

BodyType PhysicsWorld::Type(BodyId body) const {
    return FromSolver(impl->bodies.Get(body).body->GetType());
}

void PhysicsWorld::SetSimulated(BodyId id, bool simulated) {
    impl->triggersStale = true;
    b2Body& body = *impl->bodies.Get(id).body;
    if (body.IsEnabled() == simulated) {
        return;
    }
    body.SetEnabled(simulated);
    // Bodies asleep where this one reappears have to notice it. A disabled body has no contacts,
    // so they are found by its bounds.
    if (simulated) {
        body.SetAwake(true);
        impl->WakeNeighbours(body);
    }
}

bool PhysicsWorld::IsSimulated(BodyId body) const {
    return impl->bodies.Get(body).body->IsEnabled();
}

void PhysicsWorld::SetLinearVelocity(BodyId id, glm::vec2 velocity) {
    b2Body& body = *impl->bodies.Get(id).body;
    if (!IsFiniteOrLogged(velocity, "Physics body velocity")) {
        return;
    }
    // Box2D ignores this on a static body and wakes a sleeping one when the velocity is not zero.
    body.SetLinearVelocity(impl->ToMetres(velocity));
}

glm::vec2 PhysicsWorld::LinearVelocity(BodyId body) const {
    return impl->ToUnits(impl->bodies.Get(body).body->GetLinearVelocity());
}

void PhysicsWorld::SetAngularVelocity(BodyId id, float velocity) {
    b2Body& body = *impl->bodies.Get(id).body;
    if (!IsFiniteOrLogged(velocity, "Physics body turning speed")) {
        return;
    }
    body.SetAngularVelocity(velocity);
}

float PhysicsWorld::AngularVelocity(BodyId body) const {
    return impl->bodies.Get(body).body->GetAngularVelocity();
}

void PhysicsWorld::ApplyLinearImpulse(BodyId id, glm::vec2 impulse) {
    b2Body& body = *impl->bodies.Get(id).body;
    if (!IsFiniteOrLogged(impulse, "Physics impulse")) {
        return;
    }
    // Mass has no length in it, so one conversion is enough: at 100 units per metre an impulse of
    // 200 on a mass of 2 adds 1 metre, or 100 units, per second. The flag wakes the body.
    body.ApplyLinearImpulseToCenter(impl->ToMetres(impulse), true);
}

void PhysicsWorld::SetGravityScale(BodyId id, float scale) {
    b2Body& body = *impl->bodies.Get(id).body;
    if (!IsFiniteOrLogged(scale, "Physics gravity scale")) {
        return;
    }
    body.SetGravityScale(scale);
    // A sleeping body is not simulated and would not react to the new gravity.
    body.SetAwake(true);
}

float PhysicsWorld::GravityScale(BodyId body) const {
    return impl->bodies.Get(body).body->GetGravityScale();
}

void PhysicsWorld::SetFixedRotation(BodyId id, bool fixed) {
    BodyRecord& record = impl->bodies.Get(id);
    record.body->SetFixedRotation(fixed);
    // Changing fixed rotation makes Box2D work out the mass from density again.
    impl->ApplyMass(record);
}

bool PhysicsWorld::IsFixedRotation(BodyId body) const {
    return impl->bodies.Get(body).body->IsFixedRotation();
}

bool PhysicsWorld::IsAwake(BodyId body) const {
    return impl->bodies.Get(body).body->IsAwake();
}

// Colliders.

ColliderId PhysicsWorld::AddCollider(BodyId bodyId, const ColliderShape& shape,
                                     const ColliderSettings& settings) {
    impl->triggersStale = true;
    BodyRecord& body = impl->bodies.Get(bodyId);
    if (!IsValidLayer(settings.layer)) {
        Log::Error("Collider refused: layer {} is not one of 0 to 31", settings.layer);
        return {};
    }
    if (!std::isfinite(settings.friction) || settings.friction < 0 || !std::isfinite(settings.restitution) ||
        settings.restitution < 0) {
        Log::Error("Collider refused: friction and restitution must be finite and not below 0");
        return {};
    }
    // Converted before anything is stored, so a refused outline leaves no record behind. One
    // outline can become several solver shapes.
    std::vector<std::unique_ptr<b2Shape>> shapes = ShapeConverter::Convert(shape, impl->metresPerUnit);
    if (shapes.empty()) {
        return {};
    }
    ColliderRecord record;
    record.body = bodyId;
    record.layer = settings.layer;
    record.isTrigger = settings.isTrigger;
    record.enabled = settings.enabled;
    record.userId = settings.userId;
    // Numbers only grow and are not given out again. SetShape leaves them alone, so a new outline
    // does not change a collider's place among the others.
    record.order = impl->nextColliderOrder++;
    // The record comes before the fixtures because each of them carries its index, and creating
    // them needs the filter made from it.
    ColliderId id = impl->colliders.Add(record);
    ColliderRecord& added = impl->colliders.Get(id);
    b2FixtureDef definition;
    // Triggers get the same density, so in Box2D they count towards the centre of mass and inertia
    // too.
    definition.density = ShapeDensity;
    definition.friction = settings.friction;
    definition.restitution = settings.restitution;
    definition.isSensor = settings.isTrigger;
    definition.filter = Impl::FilterFor(added);
    definition.userData.pointer = id.index;
    for (const std::unique_ptr<b2Shape>& part : shapes) {
        // CreateFixture clones the shape, so the converted ones may go at the end of this call.
        definition.shape = part.get();
        added.fixtures.push_back(body.body->CreateFixture(&definition));
    }
    body.colliders.push_back(id);
    impl->ApplyMass(body);
    body.body->SetAwake(true);
    impl->WakeNeighbours(*body.body);
    return id;
}

void PhysicsWorld::RemoveCollider(ColliderId id) {
    impl->triggersStale = true;
    ColliderRecord& collider = impl->colliders.Get(id);
    BodyRecord& body = impl->bodies.Get(collider.body);
    // Fixtures go before the record: destroying one can end a contact, and that callback reads the
    // record.
    for (b2Fixture* fixture : collider.fixtures) {
        body.body->DestroyFixture(fixture);
    }
    impl->DestroyColliderRecord(id);
    impl->ApplyMass(body);
}

bool PhysicsWorld::Accepts(const ColliderShape& shape) const {
    // Runs the same conversion as AddCollider and SetShape and throws the shapes away, so its
    // answer agrees with theirs on the outline.
    return !ShapeConverter::Convert(shape, impl->metresPerUnit, false).empty();
}

bool PhysicsWorld::SetShape(ColliderId id, const ColliderShape& shape) {
    impl->triggersStale = true;
    ColliderRecord& collider = impl->colliders.Get(id);
    BodyRecord& body = impl->bodies.Get(collider.body);
    // The new shapes exist before the old fixtures are touched, so a refusal leaves the collider
    // as it was.
    std::vector<std::unique_ptr<b2Shape>> shapes = ShapeConverter::Convert(shape, impl->metresPerUnit);
    if (shapes.empty()) {
        return false;
    }
    // Friction and restitution are stored only on the fixtures and must be copied before the loop
    // below destroys them; this reference dangles afterwards. A collider has at least one fixture,
    // because empty conversions are refused.
    const b2Fixture& old = *collider.fixtures.front();
    b2FixtureDef definition;
    definition.density = ShapeDensity;
    definition.friction = old.GetFriction();
    definition.restitution = old.GetRestitution();
    definition.isSensor = collider.isTrigger;
    definition.filter = Impl::FilterFor(collider);
    // The id stays the same, and with it the layer, userId and order in the record.
    definition.userData.pointer = id.index;
    for (b2Fixture* fixture : collider.fixtures) {
        body.body->DestroyFixture(fixture);
    }
    collider.fixtures.clear();
    for (const std::unique_ptr<b2Shape>& part : shapes) {
        definition.shape = part.get();
        collider.fixtures.push_back(body.body->CreateFixture(&definition));
    }
    impl->ApplyMass(body);
    body.body->SetAwake(true);
    impl->WakeNeighbours(*body.body);
    return true;
}

bool PhysicsWorld::IsValid(ColliderId collider) const {
    return impl->colliders.Find(collider) != nullptr;
}

BodyId PhysicsWorld::BodyOf(ColliderId collider) const {
    return impl->colliders.Get(collider).body;
}

std::uint64_t PhysicsWorld::UserId(ColliderId collider) const {
    return impl->colliders.Get(collider).userId;
}

bool PhysicsWorld::IsTrigger(ColliderId collider) const {
    return impl->colliders.Get(collider).isTrigger;
}

void PhysicsWorld::SetEnabled(ColliderId id, bool enabled) {
    impl->triggersStale = true;
    ColliderRecord& collider = impl->colliders.Get(id);
    if (collider.enabled == enabled) {
        return;
    }
    collider.enabled = enabled;
    for (b2Fixture* fixture : collider.fixtures) {
        // Setting the filter makes Box2D check existing contacts again, which ends those the new
        // filter rules out.
        fixture->SetFilterData(Impl::FilterFor(collider));
    }
    if (enabled) {
        b2Body& body = *impl->bodies.Get(collider.body).body;
        body.SetAwake(true);
        impl->WakeNeighbours(body);
    }
}

bool PhysicsWorld::IsEnabled(ColliderId collider) const {
    return impl->colliders.Get(collider).enabled;
}

void PhysicsWorld::SetLayer(ColliderId id, int layer) {
    ColliderRecord& collider = impl->colliders.Get(id);
    if (!IsValidLayer(layer)) {
        Log::Error("Collider layer {} refused: not one of 0 to 31", layer);
        return;
    }
    // Changes the record only. FilterFor does not look at layers, so no contact or trigger pair is
    // affected and triggersStale stays as it is.
    collider.layer = layer;
}

int PhysicsWorld::Layer(ColliderId collider) const {
    return impl->colliders.Get(collider).layer;
}

float PhysicsWorld::CircleRadius(ColliderId id) const {
    const ColliderRecord& collider = impl->colliders.Get(id);
    const b2Shape& shape = *collider.fixtures.front()->GetShape();
    if (shape.GetType() != b2Shape::e_circle) {
        Log::Error("Collider has no circle radius to read");
        return 0;
    }
    // A circle of 0.5 metres at 100 units per metre reads as 50.
    return shape.m_radius * impl->unitsPerMetre;
}

void PhysicsWorld::SetCircleRadius(ColliderId id, float radius) {
    impl->triggersStale = true;
    ColliderRecord& collider = impl->colliders.Get(id);
    b2Fixture& fixture = *collider.fixtures.front();
    if (fixture.GetShape()->GetType() != b2Shape::e_circle) {
        Log::Error("Collider has no circle radius to set");
        return;
    }
    if (!ShapeConverter::IsValidRadius(radius, impl->metresPerUnit)) {
        return;
    }
    BodyRecord& body = impl->bodies.Get(collider.body);
    // Resized in place: unlike with SetShape no fixture is destroyed, so the change does not end
    // contacts and begin them anew.
    fixture.GetShape()->m_radius = radius * impl->metresPerUnit;
    // Moving the body where it stands refits its shapes in the broad phase.
    body.body->SetTransform(body.body->GetPosition(), body.body->GetAngle());
    impl->ApplyMass(body);
    body.body->SetAwake(true);
    impl->WakeNeighbours(*body.body);
}

// Wheel joints.

WheelJointId PhysicsWorld::CreateWheelJoint(BodyId carrier, BodyId wheel,
                                            const WheelJointSettings& settings) {
    b2Body* carrierBody = impl->bodies.Get(carrier).body;
    b2Body* wheelBody = impl->bodies.Get(wheel).body;
    if (carrier == wheel) {
        Log::Error("Wheel joint refused: a body cannot carry itself");
        return {};
    }
    if (!IsFinite(settings.anchor) || !IsFinite(settings.axis) || !std::isfinite(settings.motorSpeed) ||
        !std::isfinite(settings.maxMotorTorque) || !std::isfinite(settings.suspensionFrequency) ||
        !std::isfinite(settings.suspensionDampingRatio)) {
        Log::Error("Wheel joint refused: a setting is not finite");
        return {};
    }
    b2Vec2 axis(settings.axis.x, settings.axis.y);
    // Normalize returns the former length, so an axis of almost no length is caught here. On
    // success it also leaves the unit vector that Initialize expects. A direction needs no
    // conversion to metres.
    if (axis.Normalize() < FLT_EPSILON || settings.maxMotorTorque < 0 || settings.suspensionFrequency < 0 ||
        settings.suspensionDampingRatio < 0) {
        Log::Error("Wheel joint refused: it needs an axis, and no torque, frequency or damping below 0");
        return {};
    }
    b2WheelJointDef definition;
    // Stores the world anchor and axis relative to where both bodies stand now, so they must be in
    // place before the call. Box2D's default keeps two joined bodies from colliding with each
    // other.
    definition.Initialize(carrierBody, wheelBody, impl->ToMetres(settings.anchor), axis);
    definition.enableMotor = settings.motorEnabled;
    definition.motorSpeed = settings.motorSpeed;
    // Torque contains length squared, so it is converted twice: at 100 units per metre 50000
    // becomes 5.
    definition.maxMotorTorque = settings.maxMotorTorque * impl->metresPerUnit * impl->metresPerUnit;
    // A frequency of 0 leaves stiffness and damping at their default of 0, which means no spring.
    // Otherwise they are worked out from the masses both bodies have now, and a later change of
    // mass does not renew them.
    if (settings.suspensionFrequency > 0) {
        b2LinearStiffness(definition.stiffness, definition.damping, settings.suspensionFrequency,
                          settings.suspensionDampingRatio, carrierBody, wheelBody);
    }
    auto* joint = static_cast<b2WheelJoint*>(impl->world->CreateJoint(&definition));
    return impl->joints.Add(WheelJointRecord{joint, carrier, wheel});
}

void PhysicsWorld::DestroyJoint(WheelJointId id) {
    // The solver's joint goes first, while the record still holds the pointer to it.
    impl->world->DestroyJoint(impl->joints.Get(id).joint);
    impl->joints.Remove(id);
}

bool PhysicsWorld::IsValid(WheelJointId joint) const {
    return impl->joints.Find(joint) != nullptr;
}

void PhysicsWorld::SetMotorEnabled(WheelJointId joint, bool enabled) {
    impl->joints.Get(joint).joint->EnableMotor(enabled);
}

bool PhysicsWorld::IsMotorEnabled(WheelJointId joint) const {
    return impl->joints.Get(joint).joint->IsMotorEnabled();
}

void PhysicsWorld::SetMotorSpeed(WheelJointId joint, float speed) {
    b2WheelJoint& wheelJoint = *impl->joints.Get(joint).joint;
    if (!IsFiniteOrLogged(speed, "Wheel joint motor speed")) {
        return;
    }
    wheelJoint.SetMotorSpeed(speed);
}

float PhysicsWorld::MotorSpeed(WheelJointId joint) const {
    return impl->joints.Get(joint).joint->GetMotorSpeed();
}

void PhysicsWorld::SetMaxMotorTorque(WheelJointId joint, float torque) {
    b2WheelJoint& wheelJoint = *impl->joints.Get(joint).joint;
    if (!std::isfinite(torque) || torque < 0) {
        Log::Error("Wheel joint motor torque of {} refused", torque);
        return;
    }
    // Converted by the square of the scale, as in CreateWheelJoint, and MaxMotorTorque undoes it:
    // at 100 units per metre 20000 is stored as 2 and read as 20000.
    wheelJoint.SetMaxMotorTorque(torque * impl->metresPerUnit * impl->metresPerUnit);
}

float PhysicsWorld::MaxMotorTorque(WheelJointId joint) const {
    return impl->joints.Get(joint).joint->GetMaxMotorTorque() * impl->unitsPerMetre * impl->unitsPerMetre;
}

}  // namespace Tolvo::Engine
