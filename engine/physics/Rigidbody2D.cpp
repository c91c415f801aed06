/*
 * Ties a component to one Box2D body. Settings are stored in fields and passed on when a body
 * exists, so they can be set before Awake creates it. Around each step Physics2D calls
 * PullFromTransform and then PushToTransform; the _synced fields remember the transform as both
 * sides last agreed on it. Shape changes run through RebuildFixture, which ends in ApplyMass.
 * Angles are degrees outside and radians towards Box2D.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// A shape thinner than this makes Box2D's polygon maths fall apart (an item scaled to zero
// while it appears, say); it keeps a sliver instead.
constexpr float MinimumExtent = 0.005f;
constexpr float Friction = 0.4f;
constexpr float MinimumMass = 0.0001f;

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
    case RigidbodyType2D::Kinematic:
        return b2_kinematicBody;
    case RigidbodyType2D::Static:
        return b2_staticBody;
    default:
        return b2_dynamicBody;
    }
}

b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}
Vector2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

bool Moved(Vector2 a, Vector2 b) {
    return std::fabs(a.x - b.x) > 1e-5f || std::fabs(a.y - b.y) > 1e-5f;
}

} // namespace

Rigidbody2D::~Rigidbody2D() {
    DestroyBody();
}

b2Body* Rigidbody2D::Body() const {
    // After a world reset _body points into a destroyed world, so the other methods fetch the body
    // through here and treat nullptr as having none.
    if (_body && _generation != Physics2D::Generation()) return nullptr;
    return _body;
}

void Rigidbody2D::Awake() {
    CreateBody();
}

void Rigidbody2D::OnEnable() {
    b2Body* body = Body();
    if (!body) return;
    // The object may have moved while the body slept disabled: start from where it is now.
    const Transform& t = GetTransform();
    // The position is set before enabling, so Box2D creates the collision proxies where the object
    // is now.
    body->SetTransform(ToB2(t.Position().XY()), t.RotationZ() * Deg2Rad);
    _syncedPosition = t.Position().XY();
    _syncedRotation = t.RotationZ();
    body->SetEnabled(true);
}

void Rigidbody2D::OnDisable() {
    if (b2Body* body = Body()) body->SetEnabled(false);
}

void Rigidbody2D::OnDestroy() {
    DestroyBody();
}

void Rigidbody2D::CreateBody() {
    if (Body()) return;
    const Transform& t = GetTransform();
    b2BodyDef def;
    def.type = ToB2(_type);
    def.position = ToB2(t.Position().XY());
    def.angle = t.RotationZ() * Deg2Rad;
    def.gravityScale = _gravityScale;
    def.linearDamping = _drag;
    def.angularDamping = _angularDrag;
    def.fixedRotation = _freezeRotation;
    def.linearVelocity = ToB2(_velocity);
    def.angularVelocity = _angularVelocity * Deg2Rad;
    def.enabled = false; // OnEnable turns it on
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    _body = Physics2D::B2World().CreateBody(&def);
    _generation = Physics2D::Generation();
    _syncedPosition = t.Position().XY();
    _syncedRotation = t.RotationZ();
    // The mass has to be in place before the pending impulses, since Box2D divides an impulse by
    // the mass at once: {2, 0} on mass 4 adds 0.5 to the x velocity.
    RebuildFixture();
    ApplyPending();
}

void Rigidbody2D::DestroyBody() {
    // Runs from both OnDestroy and the destructor; the second call finds nullptr. A body that went
    // with an old world is not destroyed again.
    if (b2Body* body = Body()) Physics2D::B2World().DestroyBody(body);
    _body = nullptr;
}

void Rigidbody2D::RebuildFixture() {
    b2Body* body = Body();
    if (!body) return;
    while (b2Fixture* f = body->GetFixtureList())
        body->DestroyFixture(f);
    if (_shapeChosen) {
        _shape = _chosenShape;
        _shapeSize = _chosenSize;
        _shapeOffset = _chosenOffset;
    } else if (const auto* collider = GetComponent<BoxCollider2D>()) {
        _shape = BodyShape2D::Box;
        _shapeSize = collider->Size();
        _shapeOffset = collider->Offset();
    } else {
        _shape = BodyShape2D::None;
    }
    const Vector3 scale = GetTransform().LossyScale();
    _syncedScale = scale;
    const float sx = std::fabs(scale.x), sy = std::fabs(scale.y);
    b2PolygonShape box;
    b2CircleShape circle;
    b2FixtureDef fixture;
    fixture.density = 1;
    fixture.friction = Friction;
    if (_shape == BodyShape2D::Box) {
        // Sizes use the absolute scale but the offset keeps its sign, so a mirrored object mirrors
        // its shape: size 1, offset 0.5 and scale -2 on x give a half width of 1 centred at -1.
        const float hx = std::max(_shapeSize.x * sx / 2, MinimumExtent);
        const float hy = std::max(_shapeSize.y * sy / 2, MinimumExtent);
        box.SetAsBox(hx, hy, {_shapeOffset.x * scale.x, _shapeOffset.y * scale.y}, 0);
        fixture.shape = &box;
    } else if (_shape == BodyShape2D::Circle) {
        // A circle can't stretch, so the larger axis wins: radius 0.5 is stored as size 1, and
        // scale {2, 3} gives 1 / 2 * 3 = 1.5.
        circle.m_radius = std::max(_shapeSize.x / 2 * std::max(sx, sy), MinimumExtent);
        circle.m_p = {_shapeOffset.x * scale.x, _shapeOffset.y * scale.y};
        fixture.shape = &circle;
    }
    // Box2D copies the shape, so the locals may go out of scope. Without a shape the body has no
    // fixture and collides with nothing.
    if (fixture.shape) body->CreateFixture(&fixture);
    // Adding or removing a fixture makes Box2D work the mass out from density again, so the set
    // mass goes back last.
    ApplyMass();
}

void Rigidbody2D::ApplyMass() {
    b2Body* body = Body();
    if (!body || _type != RigidbodyType2D::Dynamic) return;
    // The mass is what was set, whatever the shape's area; the shape only decides how that mass
    // spreads out, and so how hard the body is to turn.
    b2MassData data;
    if (body->GetFixtureList()) {
        body->ResetMassData();
        body->GetMassData(&data);
        // Box2D gives the inertia about the body's origin. The share due to the centre's offset is
        // taken off, the rest scaled by the mass ratio, and the offset share added again for the
        // new mass. A 2 by 1 box centred at {1, 0} has mass 2 and 0.833 about its centre; with
        // _mass 4 that becomes 1.667, and 4 * 1 on top makes 5.667.
        const float aboutCentre = data.I - data.mass * b2Dot(data.center, data.center);
        const float ratio = data.mass > 0 ? _mass / data.mass : 1.f;
        data.mass = _mass;
        data.I = aboutCentre * ratio + _mass * b2Dot(data.center, data.center);
    } else {
        data.mass = _mass;
        data.center = {0, 0};
        data.I = _mass / 6.f; // a unit square
    }
    body->SetMassData(&data);
}

void Rigidbody2D::ApplyPending() {
    b2Body* body = Body();
    if (!body) return;
    if (_pendingImpulse != Vector2{}) body->ApplyLinearImpulseToCenter(ToB2(_pendingImpulse), true);
    if (_pendingAngularImpulse != 0) body->ApplyAngularImpulse(_pendingAngularImpulse, true);
    if (_pendingForce != Vector2{}) body->ApplyForceToCenter(ToB2(_pendingForce), true);
    if (_pendingTorque != 0) body->ApplyTorque(_pendingTorque, true);
    // Cleared so that a body created later doesn't get them a second time.
    _pendingImpulse = {};
    _pendingAngularImpulse = 0;
    _pendingForce = {};
    _pendingTorque = 0;
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    _type = type;
    if (b2Body* body = Body()) {
        body->SetType(ToB2(type));
        // A change of type recomputes the mass too, and a body turned dynamic hasn't had _mass
        // applied yet, as ApplyMass skips the other types.
        ApplyMass();
    }
}

void Rigidbody2D::SetMass(float mass) {
    // SetMass(0) keeps 0.0001, because Box2D would turn a zero mass into 1.
    _mass = std::max(mass, MinimumMass);
    ApplyMass();
}

void Rigidbody2D::SetGravityScale(float scale) {
    _gravityScale = scale;
    if (b2Body* body = Body()) body->SetGravityScale(scale);
}

void Rigidbody2D::SetDrag(float drag) {
    _drag = std::max(drag, 0.f);
    if (b2Body* body = Body()) body->SetLinearDamping(_drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    _angularDrag = std::max(drag, 0.f);
    if (b2Body* body = Body()) body->SetAngularDamping(_angularDrag);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    _freezeRotation = freeze;
    if (b2Body* body = Body()) {
        body->SetFixedRotation(freeze);
        // SetFixedRotation makes Box2D recompute the mass from density, which would undo SetMass.
        ApplyMass();
    }
}

Vector2 Rigidbody2D::Velocity() const {
    if (b2Body* body = Body()) return FromB2(body->GetLinearVelocity());
    return _velocity;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    _velocity = velocity;
    if (b2Body* body = Body()) body->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::AngularVelocity() const {
    if (b2Body* body = Body()) return body->GetAngularVelocity() * Rad2Deg;
    return _angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    _angularVelocity = degreesPerSecond;
    if (b2Body* body = Body()) body->SetAngularVelocity(degreesPerSecond * Deg2Rad);
}

Vector2 Rigidbody2D::Position() const {
    if (b2Body* body = Body()) return FromB2(body->GetPosition());
    return GetTransform().Position().XY();
}

float Rigidbody2D::Rotation() const {
    if (b2Body* body = Body()) return body->GetAngle() * Rad2Deg;
    return GetTransform().RotationZ();
}

float Rigidbody2D::Inertia() const {
    if (b2Body* body = Body()) return body->GetInertia();
    return 0;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    b2Body* body = Body();
    // Calls made before the body exists add up: two forces of {3, 0} are handed over as one of {6,
    // 0}.
    if (!body) {
        (mode == ForceMode2D::Force ? _pendingForce : _pendingImpulse) += force;
        return;
    }
    if (mode == ForceMode2D::Force)
        body->ApplyForceToCenter(ToB2(force), true);
    else
        body->ApplyLinearImpulseToCenter(ToB2(force), true);
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode) {
    b2Body* body = Body();
    if (!body) {
        // The point is dropped here, so only the linear push waits for the body.
        AddForce(force, mode);
        return;
    }
    if (mode == ForceMode2D::Force)
        body->ApplyForce(ToB2(force), ToB2(worldPoint), true);
    else
        body->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    b2Body* body = Body();
    if (!body) {
        (mode == ForceMode2D::Force ? _pendingTorque : _pendingAngularImpulse) += torque;
        return;
    }
    if (mode == ForceMode2D::Force)
        body->ApplyTorque(torque, true);
    else
        body->ApplyAngularImpulse(torque, true);
}

void Rigidbody2D::ChooseShape(BodyShape2D shape, Vector2 size, Vector2 offset) {
    _shapeChosen = true;
    _chosenShape = shape;
    _chosenSize = size;
    _chosenOffset = offset;
    RebuildFixture();
}

void Rigidbody2D::SetBoxShape(Vector2 size, Vector2 offset) {
    ChooseShape(BodyShape2D::Box, size, offset);
}

void Rigidbody2D::SetCircleShape(float radius, Vector2 offset) {
    ChooseShape(BodyShape2D::Circle, {radius * 2, radius * 2}, offset);
}

void Rigidbody2D::ClearShape() {
    // None still counts as a choice, so a BoxCollider2D stays ignored until UseColliderShape.
    ChooseShape(BodyShape2D::None, {}, {});
}

void Rigidbody2D::UseColliderShape() {
    _shapeChosen = false;
    RebuildFixture();
}

// The collider may be resized, or removed (a dying tile drops its collider), while the body lives.
bool Rigidbody2D::ColliderChanged() const {
    if (_shapeChosen) return false;
    const auto* collider = GetComponent<BoxCollider2D>();
    if (!collider) return _shape != BodyShape2D::None;
    return _shape != BodyShape2D::Box || collider->Size() != _shapeSize || collider->Offset() != _shapeOffset;
}

void Rigidbody2D::PullFromTransform() {
    b2Body* body = Body();
    if (!body) return;
    const Transform& t = GetTransform();
    if (t.LossyScale() != _syncedScale || ColliderChanged()) RebuildFixture();
    const Vector2 position = t.Position().XY();
    const float rotation = t.RotationZ();
    // Compared with the last sync, not with the body: an object left at x = 2 and tweened to 2.5
    // takes its body to 2.5, with its velocity kept.
    if (Moved(position, _syncedPosition) || std::fabs(rotation - _syncedRotation) > 1e-4f) {
        body->SetTransform(ToB2(position), rotation * Deg2Rad);
        _syncedPosition = position;
        _syncedRotation = rotation;
    }
}

void Rigidbody2D::PushToTransform() {
    b2Body* body = Body();
    if (!body || _type == RigidbodyType2D::Static) return;
    Transform& t = GetTransform();
    const b2Vec2 p = body->GetPosition();
    t.SetPosition({p.x, p.y, t.Position().z});
    t.SetRotationZ(body->GetAngle() * Rad2Deg);
    // Read back from the transform, so rounding in its own conversions isn't mistaken for a hand
    // move in the next PullFromTransform.
    _syncedPosition = t.Position().XY();
    _syncedRotation = t.RotationZ();
}

} // namespace Engine
