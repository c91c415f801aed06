#pragma once
// A 2D physics body on a scene object. The object's world position (x, y) and z rotation follow
// the body after every physics step; moving the object by hand (a tween, SetPosition) carries the
// body along before the next step. The body's shape is a box or a circle from a collider size,
// scaled by the object's scale; without one it is a point that still falls and turns.
//
// Defaults: dynamic, mass 1 whatever the shape, gravity scale 1, no linear drag, angular drag 0.05.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>

class b2Body;

namespace Engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
// Force acts over the coming step (newtons); Impulse changes velocity at once (newton-seconds).
enum class ForceMode2D { Force, Impulse };
enum class BodyShape2D { None, Box, Circle };

class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;

    RigidbodyType2D BodyType() const { return _type; }
    void SetBodyType(RigidbodyType2D type);
    float Mass() const { return _mass; }
    void SetMass(float mass); // at least 0.0001
    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    bool FreezeRotation() const { return _freezeRotation; }
    void SetFreezeRotation(bool freeze);

    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);
    float AngularVelocity() const; // degrees per second, counter-clockwise
    void SetAngularVelocity(float degreesPerSecond);
    Vector2 Position() const;
    float Rotation() const; // degrees
    float Inertia() const;  // kg m^2 about the centre of mass

    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    // The shape, in the object's local units (before its scale). Setting one overrides the
    // collider's box; UseColliderShape goes back to following it.
    void SetBoxShape(Vector2 size, Vector2 offset = {});
    void SetCircleShape(float radius, Vector2 offset = {});
    void ClearShape();
    void UseColliderShape();
    // The shape the body has now.
    BodyShape2D Shape() const { return _shape; }
    Vector2 ShapeSize() const { return _shapeSize; } // box size, or the circle's diameter twice

    // Physics2D's side of the sync.
    void PullFromTransform();
    void PushToTransform();
    b2Body* Body() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CreateBody();
    void DestroyBody();
    void RebuildFixture();
    void ApplyMass();
    void ApplyPending();

    b2Body* _body = nullptr;
    uint64_t _generation = 0;
    RigidbodyType2D _type = RigidbodyType2D::Dynamic;
    float _mass = 1;
    float _gravityScale = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    bool _freezeRotation = false;
    void ChooseShape(BodyShape2D shape, Vector2 size, Vector2 offset);
    bool ColliderChanged() const;

    // What was asked for (when _shapeChosen), and what the body has (either that or the collider's).
    bool _shapeChosen = false;
    BodyShape2D _chosenShape = BodyShape2D::None;
    Vector2 _chosenSize{1, 1};
    Vector2 _chosenOffset;
    BodyShape2D _shape = BodyShape2D::None;
    Vector2 _shapeSize{1, 1};
    Vector2 _shapeOffset;
    // What the body was told before it existed (an inactive object), handed over when it is made.
    Vector2 _velocity;
    float _angularVelocity = 0;
    Vector2 _pendingImpulse;
    float _pendingAngularImpulse = 0;
    Vector2 _pendingForce;
    float _pendingTorque = 0;
    // Where the body last put the object; a difference means someone moved the object by hand.
    Vector2 _syncedPosition;
    float _syncedRotation = 0;
    Vector3 _syncedScale{1, 1, 1};
};

} // namespace Engine
