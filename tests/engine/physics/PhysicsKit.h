/*
 * These helpers create a named object in a given World, place it, add one collider and hand back a
 * reference to it. AddBody then turns such an object into a moving or kinematic one, and Floor is
 * a wide box made through BoxAt. Two further helpers hash floats and turn case names into valid
 * test names.
 */
#pragma once

// Small builders for physics scenes in tests.

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <cctype>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace test {

// The size is in full edge lengths, not half extents.
inline engine::GameObject& BoxAt(engine::World& world, std::string name, glm::vec3 position, glm::vec3 size,
                                 bool trigger = false) {
    engine::GameObject& o = world.CreateObject(std::move(name));
    o.transform().SetPosition(position);
    auto& box = o.AddComponent<engine::BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
    return o;
}

inline engine::GameObject& BallAt(engine::World& world, std::string name, glm::vec3 position, float radius,
                                  bool trigger = false) {
    engine::GameObject& o = world.CreateObject(std::move(name));
    o.transform().SetPosition(position);
    auto& ball = o.AddComponent<engine::SphereCollider>();
    ball.radius = radius;
    ball.isTrigger = trigger;
    return o;
}

inline engine::Rigidbody& AddBody(engine::GameObject& o, bool kinematic = false) {
    auto& body = o.AddComponent<engine::Rigidbody>();
    body.isKinematic = kinematic;
    return body;
}

// A floor whose top is at y = 0.
inline engine::GameObject& Floor(engine::World& world, float halfWidth = 50.0f) {
    // Centred at -0.5 with height 1, the top lies at 0. The default half width gives x and z from
    // -50 to 50.
    return BoxAt(world, "floor", {0.0f, -0.5f, 0.0f}, {2.0f * halfWidth, 1.0f, 2.0f * halfWidth});
}

// Folds the exact bits of a float into a running FNV-1a hash.
inline void HashFloat(std::uint64_t& hash, float value) {
    // Bits are hashed, not values, so 0 and -0 give different hashes although they compare equal.
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 4; ++i) {
        // Shifting takes the low byte first whatever the machine's byte order.
        hash ^= (bits >> (8 * i)) & 0xffu;
        hash *= 1099511628211ull;
    }
}

// Names a table case's test after its `name`, as GoogleTest allows.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    // "layer 5 only" becomes "layer_5_only". Names that differ only in punctuation would collide,
    // and GoogleTest needs them unique within a suite.
    std::string n = info.param.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
}

} // namespace test
