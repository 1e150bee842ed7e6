#pragma once

#include "engine/character/CharacterMovement.h"
#include "engine/character/WalkingCharacter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputService.h"
#include "engine/input/Keys.h"
#include "game/gameplay/avatar/SteveController.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstddef>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace play {

// One point of a route: where to walk, whether to jump on reaching it (towards the next one),
// and how long to stand there first.
struct RoutePoint {
    glm::vec3 at{0.0f};
    bool jump = false;
    double wait = 0.0;
};

struct Route {
    std::string name;
    std::vector<RoutePoint> points;
};

// A route kept as test data beside the lessons: tests/play/data/routes/<resource>.json,
// {"route": [{"at": [x, y, z], "jump": false, "wait": 0.0}, ...]}. A missing or malformed file
// fails the calling test with the file and the fault named, and gives an empty route.
inline Route LoadRoute(const std::string& resource) {
    Route route{resource, {}};
    const std::string path = std::string(MS_ROUTES_DIR) + "/" + resource + ".json";
    std::ifstream in(path);
    if (!in) {
        ADD_FAILURE() << "no route file " << path;
        return route;
    }
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("route") || !doc["route"].is_array()) {
        ADD_FAILURE() << path << ": expected an object with a \"route\" array";
        return route;
    }
    for (std::size_t i = 0; i < doc["route"].size(); ++i) {
        const nlohmann::json& p = doc["route"][i];
        const nlohmann::json* at = p.is_object() && p.contains("at") ? &p["at"] : nullptr;
        if (!at || !at->is_array() || at->size() != 3 || !(*at)[0].is_number() || !(*at)[1].is_number() ||
            !(*at)[2].is_number()) {
            ADD_FAILURE() << path << ": point " << i << " needs \"at\": [x, y, z]";
            return Route{resource, {}};
        }
        RoutePoint point;
        point.at = {(*at)[0].get<float>(), (*at)[1].get<float>(), (*at)[2].get<float>()};
        point.jump = p.value("jump", false);
        point.wait = p.value("wait", 0.0);
        route.points.push_back(point);
    }
    return route;
}

// A scripted player that walks the pupil along a route with nothing but the player's own
// inputs: the touch stick, turned by the camera's heading as a thumb would turn it, and the
// jump key. Positions are compared on the ground plane; height only matters to the level.
class RoutePlayer {
public:
    using Step = std::function<void()>;   // runs one fixed frame
    using Check = std::function<bool()>;  // asked once a frame

    struct Outcome {
        bool arrived = false;      // stood on the last point
        bool stopped = false;      // `stop` answered true first
        bool died = false;         // the pupil died on the way
        std::size_t reached = 0;   // points reached
        double seconds = 0.0;      // game time walked
        std::string ToString() const {
            return std::string(arrived ? "arrived" : stopped ? "stopped" : died ? "died" : "gave up") + " after " +
                   std::to_string(reached) + " points in " + std::to_string(seconds) + " s";
        }
    };

    RoutePlayer(engine::World& world, Step step, double frameSeconds = 1.0 / 60.0)
        : world_(world), step_(std::move(step)), frame_(frameSeconds) {}

    float radius = 0.45f;          // a point counts as reached this close, on the ground plane
    double stuckSeconds = 6.0;     // gives up when no point is reached for this long

    // Walks the route from point `from` on (after a revival, from the checkpoint's point).
    // `hold` keeps the pupil still while it answers true (a doll watching); `stop` ends the walk
    // as soon as it answers true (a popup showed).
    Outcome Walk(const Route& route, double limitSeconds, const Check& hold = {}, const Check& stop = {},
                 std::size_t from = 0) {
        Outcome out;
        std::size_t next = from;
        out.reached = from;
        double waited = 0.0, sinceProgress = 0.0;
        while (out.seconds < limitSeconds && next < route.points.size()) {
            if (stop && stop()) {
                out.stopped = true;
                break;
            }
            SteveController* steve = SteveController::Instance();
            if (!steve || steve->IsDeath()) {
                out.died = true;
                break;
            }
            const RoutePoint& point = route.points[next];
            glm::vec2 stick(0.0f);
            bool jump = false;
            const bool held = hold && hold();
            const glm::vec3 at = Position();
            const glm::vec2 toPoint(point.at.x - at.x, point.at.z - at.z);
            if (!held && glm::length(toPoint) <= radius) {
                if (waited < point.wait) {
                    waited += frame_;
                } else {
                    jump = point.jump;
                    waited = 0.0;
                    sinceProgress = 0.0;
                    ++next;
                    ++out.reached;
                    if (next < route.points.size()) stick = StickTowards(route.points[next].at, at);
                }
            } else if (!held) {
                stick = StickTowards(point.at, at);
            }
            Input().device().SetLeftStick(stick);
            if (jump) {
                Input().SetKey(engine::Key::Space, true);
                Input().SetKey(engine::Key::Space, false);
            }
            step_();
            out.seconds += frame_;
            sinceProgress += frame_;
            if (!held && sinceProgress > stuckSeconds + point.wait) break;
        }
        Input().device().SetLeftStick(glm::vec2(0.0f));
        out.arrived = next == route.points.size() && !out.stopped && !out.died;
        return out;
    }

    // Where the pupil's walking body is now.
    glm::vec3 Position() const {
        engine::WalkingCharacter* c = Character();
        return c ? c->transform().position() : glm::vec3(0.0f);
    }

private:
    engine::InputService& Input() const { return engine::InputService::Of(world_); }

    engine::WalkingCharacter* Character() const {
        SteveController* steve = SteveController::Instance();
        if (!steve) return nullptr;
        engine::CharacterMovement* movement = steve->CharacterMovement();
        return movement ? movement->gameObject().GetComponent<engine::WalkingCharacter>() : nullptr;
    }

    // The stick that walks from `from` towards `target`: the world direction turned back by the
    // camera's heading, since the pupil turns the stick by it.
    glm::vec2 StickTowards(glm::vec3 target, glm::vec3 from) const {
        glm::vec3 direction(target.x - from.x, 0.0f, target.z - from.z);
        const float length = glm::length(direction);
        if (length < 1e-4f) return glm::vec2(0.0f);
        direction /= length;
        if (engine::WalkingCharacter* c = Character()) {
            if (engine::Transform* cam = c->camera.Get()) {
                const glm::vec3 forward = cam->forward();
                if (forward.x != 0.0f || forward.z != 0.0f) {
                    const float heading = engine::Transform::Yaw(glm::vec3(forward.x, 0.0f, forward.z));
                    direction = glm::angleAxis(glm::radians(-heading), glm::vec3(0.0f, 1.0f, 0.0f)) * direction;
                }
            }
        }
        return {direction.x, direction.z};
    }

    engine::World& world_;
    Step step_;
    double frame_;
};

} // namespace play
