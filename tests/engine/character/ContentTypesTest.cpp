// Scenes build these components by name and set their authored fields from JSON: every
// registered type must be found under its dotted name and take its fields.

#include "engine/content/LoadContext.h"
#include "engine/content/TypeRegistry.h"
#include "engine/nav/NavTypes.h"
#include "engine/sight/SightTypes.h"
#include "engine/spline/SplineTypes.h"
#include "tests/engine/character/CharacterKit.h"

#include <gtest/gtest.h>

namespace {

// One field to send through the registry and back: type and field are the lookup keys, json is the
// text of the value, and name is the label shown for the case.
struct FieldCase {
    const char* name;  // type.field
    const char* type;
    const char* field;
    const char* json;
    // GoogleTest finds this through argument-dependent lookup and prints the label instead of the
    // struct's raw bytes.
    friend void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }
};

class ContentTypes : public ::testing::TestWithParam<FieldCase> {
protected:
    // Runs once before the first case, not once per case: the registry is shared by the whole
    // process, so the types stay registered for the cases that follow.
    static void SetUpTestSuite() {
        test::RegisterAll();
        engine::RegisterNavTypes();
        engine::RegisterSightTypes();
        engine::RegisterSplineTypes();
    }
};

// Takes the path from name to type, factory and field, then reads the JSON into a component that
// belongs to no object or world. The asserts stop a case at the first missing link, since each
// later step dereferences the one before.
TEST_P(ContentTypes, MadeByNameTakeTheirAuthoredFields) {
    const FieldCase& c = GetParam();
    const engine::TypeInfo* type = engine::TypeRegistry::Get().Find(c.type);
    ASSERT_TRUE(type) << c.type;
    ASSERT_TRUE(type->factory) << c.type << " cannot be made";
    const engine::FieldInfo* field = type->FindField(c.field);
    ASSERT_TRUE(field) << c.type << " has no " << c.field;
    std::unique_ptr<engine::Component> component = type->factory();
    engine::LoadContext context("test.json");
    nlohmann::json value = nlohmann::json::parse(c.json);
    field->read(*component, value, context);
    // Writing back must give an equal JSON value, so an enum such as "PingPong" has to return as
    // its name and not as a number.
    EXPECT_EQ(field->write(*component), value);
}

// The numbers are all exact in binary, so a field held as float gives back an equal value. A case
// of 0.1 could fail here, because widening the float to double gives about 0.10000000149.
INSTANTIATE_TEST_SUITE_P(
    Engine, ContentTypes,
    ::testing::Values(FieldCase{"box trigger", "engine.BoxCollider", "isTrigger", "true"},
                      FieldCase{"box size", "engine.BoxCollider", "size", "[1.0, 2.0, 3.0]"},
                      FieldCase{"sphere centre", "engine.SphereCollider", "center", "[0.0, 0.5, 0.0]"},
                      FieldCase{"capsule direction", "engine.CapsuleCollider", "direction", "\"Z\""},
                      FieldCase{"controller slope", "engine.CharacterController", "slopeLimit", "30.0"},
                      FieldCase{"body kinematic", "engine.Rigidbody", "isKinematic", "true"},
                      FieldCase{"motor gravity", "engine.CharacterMovement", "gravityScale", "2.0"},
                      FieldCase{"walk speed", "engine.WalkingCharacter", "maxWalkSpeed", "6.5"},
                      FieldCase{"rotation mode", "engine.WalkingCharacter", "rotationMode", "\"OrientToCameraView\""},
                      FieldCase{"camera begin yaw", "engine.FollowCamera", "BeginYaw", "45.0"},
                      FieldCase{"camera distance", "engine.FollowCamera", "distance", "8.0"},
                      FieldCase{"look pitch limit", "engine.FirstPersonLook", "maxPitch", "60.0"},
                      FieldCase{"agent stopping", "engine.NavAgent", "stoppingDistance", "1.5"},
                      FieldCase{"sight layers", "Zorvath.Framework.SightDetectSystem", "layerMask", "8"},
                      FieldCase{"sight line", "Zorvath.Framework.SightDetectSystem", "lineOfSight", "false"},
                      FieldCase{"spline points", "engine.SplineFollower", "points", "[[0.0, 0.0, 0.0], [4.0, 0.0, 0.0]]"},
                      FieldCase{"spline mode", "engine.SplineFollower", "loopMode", "\"PingPong\""}),
    test::CaseName<FieldCase>);

} // namespace
