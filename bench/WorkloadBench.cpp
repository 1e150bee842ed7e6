// A game-shaped frame at 60 steps a second, at two sizes (1x and 4x every count):
//   1,000 scripted objects that move and turn every frame,
//     300 routines, each waking every 0.5 s,
//     200 trigger boxes crossed by 50 kinematic bodies.
// Each iteration steps the engine one frame, then runs the same frame as a plain C++ loop over
// arrays: the same movement maths, the same wakes, and trigger enters counted by testing every
// body against every box. Both count the same enters, or the run fails. The time shown is the
// engine's frame; `ratio` is it over the plain loop's, measured in the same run.

#include "bench/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace {

using engine::GameObject;
using engine::Ticks;

// Both sides advance by this same whole number of ticks per frame, so frame counts and wake times
// can be compared directly.
const Ticks kFrame = engine::TicksPerFrame(60);
const float kDt = static_cast<float>(engine::SecondsFromTicks(kFrame));

// The counts of one size.
struct Layout {
    // There is no trigger count here: both sides place `columns * rows` triggers, 20 x 10 = 200 at
    // scale 1.
    int movers, routines, columns, rows, bodies;
    float halfWidth() const { return 2.0f * static_cast<float>(columns); }  // triggers every 4 units
    float halfDepth() const { return 2.0f * static_cast<float>(rows); }
};
// Scale 4 doubles the columns and the rows, so the triggers grow fourfold (40 x 20 = 800) like the
// other counts. The area grows with them, from 80 x 40 units to 160 x 80, so the density stays the
// same.
Layout LayoutFor(int scale) { return {1000 * scale, 300 * scale, 20 * (scale == 1 ? 1 : 2), 10 * (scale == 1 ? 1 : 2), 50 * scale}; }

// Deterministic spreads, shared by both sides.
float Spread(int i, int period, float low, float high) {
    // Dividing by `period - 1` makes the last value of a cycle land exactly on `high`, so `period`
    // must be at least 2. For example, Spread(8, 17, -3, 3) is -3 + 6 * 8 / 16 = 0.
    return low + (high - low) * static_cast<float>(i % period) / static_cast<float>(period - 1);
}
glm::vec3 MoverStart(int i, const Layout& l) {
    // The periods 101 and 97 share no factor, so an x and z pair repeats only after 9,797 movers;
    // even the 4,000 of the larger size all start at different places.
    return {Spread(i * 7, 101, -l.halfWidth(), l.halfWidth()), 0.0f, Spread(i * 13, 97, -l.halfDepth(), l.halfDepth())};
}
glm::vec3 MoverVelocity(int i) { return {Spread(i, 17, -3.0f, 3.0f), 0.0f, Spread(i * 5, 19, -2.5f, 2.5f)}; }
float MoverTurn(int i) { return Spread(i * 3, 23, -180.0f, 180.0f); }  // degrees a second
// Trigger boxes (2 x 2 x 2) on a 4-unit grid; bodies (1 x 1 x 1) move by whole 64ths of a unit
// a step, so both sides see the same exact positions.
glm::vec3 TriggerAt(int i, const Layout& l) {
    // At scale 1 the centres run from -38 to 38 in x and from -18 to 18 in z, which keeps every
    // box inside the bounds.
    return {-l.halfWidth() + 2.0f + 4.0f * static_cast<float>(i % l.columns), 0.0f,
            -l.halfDepth() + 2.0f + 4.0f * static_cast<float>(i / l.columns)};
}
glm::vec3 BodyStart(int i, const Layout& l) {
    // Rounding down to whole units keeps the later sums of 64ths exact in a float. At scale 1,
    // body 1 gets -40 + 80 * 11 / 52 = -23.08, which becomes -24.
    return {std::floor(Spread(i * 11, 53, -l.halfWidth(), l.halfWidth())), 0.0f,
            std::floor(Spread(i * 3, 47, -l.halfDepth(), l.halfDepth()))};
}
glm::vec3 BodyStep(int i) {
    // Neither part is ever zero, so each body moves on both axes. Body 0 steps by -2/64 in x and
    // +1/64 in z.
    return {static_cast<float>(2 + i % 7) / 64.0f * (i % 2 ? 1.0f : -1.0f), 0.0f,
            static_cast<float>(1 + i % 5) / 64.0f * (i % 3 ? -1.0f : 1.0f)};
}
// A first wait of 1 to 30 frames spreads the wakes over the half second.
int RoutineOffsetFrames(int i) { return 1 + i % 30; }
constexpr float kWakePeriod = 0.5f;

// The shared maths of one step.
void MoveAndBounce(glm::vec3& position, glm::vec3& velocity, float halfWidth, float halfDepth) {
    // Only the velocity changes; the caller has already moved the position, which may stay past
    // the edge by one step. The next equal step brings it back inside, so it does not flip twice:
    // with a half width of 40, a step of 3/64 from 40 reaches 40.046875, flips, and returns to 40.
    if (position.x > halfWidth || position.x < -halfWidth) velocity.x = -velocity.x;
    if (position.z > halfDepth || position.z < -halfDepth) velocity.z = -velocity.z;
}
glm::quat Turn(glm::quat rotation, float degrees) {
    // Normalizing each time keeps rounding errors from building up in the quaternion's length over
    // a long run.
    return glm::normalize(rotation * glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)));
}

// ---------------------------------------------------------------- the engine side

class Mover : public engine::Component {
public:
    glm::vec3 velocity{0.0f};
    float turn = 0.0f;
    float halfWidth = 0.0f, halfDepth = 0.0f;
    // Must stay the same work as the mover loop in PlainSide::Frame, or the ratio compares
    // different things.
    void OnUpdate() override {
        engine::Transform& t = transform();
        glm::vec3 p = t.position() + velocity * engine::Time::deltaTime();
        MoveAndBounce(p, velocity, halfWidth, halfDepth);
        t.SetPosition(p);
        t.Rotate({0.0f, turn * engine::Time::deltaTime(), 0.0f});
    }
};

class Napper : public engine::Component {
public:
    long wakes = 0;
    // The offset wait is not counted as a wake: the first count comes one full period after it,
    // just as PlainSide sets its first due time. The loop has no end of its own.
    engine::Routine Nap(float offset) {
        co_await engine::WaitSeconds(offset);
        for (;;) {
            co_await engine::WaitSeconds(kWakePeriod);
            ++wakes;
        }
    }
};

class Patrol : public engine::Component {
public:
    // Units per fixed step, not per second, so the path matches the plain loop only while each
    // frame runs exactly one fixed step.
    glm::vec3 step{0.0f};
    float halfWidth = 0.0f, halfDepth = 0.0f;
    long enters = 0;
    void OnFixedUpdate() override {
        engine::Transform& t = transform();
        glm::vec3 p = t.position() + step;
        MoveAndBounce(p, step, halfWidth, halfDepth);
        t.SetPosition(p);
    }
    // Only bodies carry a Patrol, so each body and trigger pair is counted from one side only.
    void OnTriggerEnter(engine::Collider&) override { ++enters; }
};

struct EngineSide {
    engine::World world;
    // These pointers do not own the components; the world does, and they are kept only to add up
    // the counts at the end.
    std::vector<Napper*> nappers;
    std::vector<Patrol*> patrols;

    explicit EngineSide(const Layout& l) {
        for (int i = 0; i < l.movers; ++i) {
            GameObject& o = world.CreateObject("mover");
            o.transform().SetPosition(MoverStart(i, l));
            auto& m = o.AddComponent<Mover>();
            m.velocity = MoverVelocity(i);
            m.turn = MoverTurn(i);
            m.halfWidth = l.halfWidth();
            m.halfDepth = l.halfDepth();
        }
        for (int i = 0; i < l.routines; ++i) {
            auto& n = world.CreateObject("napper").AddComponent<Napper>();
            n.StartRoutine("nap", n.Nap(static_cast<float>(RoutineOffsetFrames(i)) / 60.0f));
            nappers.push_back(&n);
        }
        for (int i = 0; i < l.columns * l.rows; ++i) {
            GameObject& o = world.CreateObject("trigger");
            o.transform().SetPosition(TriggerAt(i, l));
            auto& box = o.AddComponent<engine::BoxCollider>();
            box.size = glm::vec3(2.0f);
            box.isTrigger = true;
        }
        for (int i = 0; i < l.bodies; ++i) {
            GameObject& o = world.CreateObject("body");
            o.transform().SetPosition(BodyStart(i, l));
            o.AddComponent<engine::BoxCollider>();
            // Kinematic, so Patrol alone decides the path and the physics does not push the body
            // off it.
            o.AddComponent<engine::Rigidbody>().isKinematic = true;
            auto& p = o.AddComponent<Patrol>();
            p.step = BodyStep(i);
            p.halfWidth = l.halfWidth();
            p.halfDepth = l.halfDepth();
            patrols.push_back(&p);
        }
    }
    void Frame() { world.Step(kFrame); }
    long Enters() const {
        long total = 0;
        for (const Patrol* p : patrols) total += p->enters;
        return total;
    }
    long Wakes() const {
        long total = 0;
        for (const Napper* n : nappers) total += n->wakes;
        return total;
    }
};

// ---------------------------------------------------------------- the plain side

struct PlainSide {
    Layout l;
    std::vector<glm::vec3> moverPosition, moverVelocity;
    std::vector<glm::quat> moverRotation;
    std::vector<float> moverTurn;
    // One absolute time per routine, compared with `now`.
    std::vector<Ticks> due;
    std::vector<glm::vec3> trigger, body, bodyStep;
    std::vector<unsigned char> inside;  // body x trigger
    Ticks now = 0;
    long enters = 0, wakes = 0;

    explicit PlainSide(const Layout& layout) : l(layout) {
        for (int i = 0; i < l.movers; ++i) {
            moverPosition.push_back(MoverStart(i, l));
            moverVelocity.push_back(MoverVelocity(i));
            // glm takes w first, so this is the identity rotation.
            moverRotation.emplace_back(1.0f, 0.0f, 0.0f, 0.0f);
            moverTurn.push_back(MoverTurn(i));
        }
        // The first due time is the offset plus one period, to match the two waits in Napper::Nap.
        for (int i = 0; i < l.routines; ++i)
            due.push_back(kFrame * RoutineOffsetFrames(i) + engine::TicksFromFloatSeconds(kWakePeriod));
        for (int i = 0; i < l.columns * l.rows; ++i) trigger.push_back(TriggerAt(i, l));
        for (int i = 0; i < l.bodies; ++i) {
            body.push_back(BodyStart(i, l));
            bodyStep.push_back(BodyStep(i));
        }
        // Sized from both lists, so it must come after they are filled: 50 x 200 = 10,000 flags at
        // scale 1. Starting at 0 means that a body touching a box in the first frame counts as an
        // enter.
        inside.assign(body.size() * trigger.size(), 0);
    }

    void Frame() {
        now += kFrame;
        for (std::size_t i = 0; i < moverPosition.size(); ++i) {
            glm::vec3 p = moverPosition[i] + moverVelocity[i] * kDt;
            MoveAndBounce(p, moverVelocity[i], l.halfWidth(), l.halfDepth());
            moverPosition[i] = p;
            moverRotation[i] = Turn(moverRotation[i], moverTurn[i] * kDt);
        }
        for (Ticks& d : due)
            if (now >= d) {
                // Adding to the due time instead of to `now` keeps a wake that falls between two
                // frames from delaying all later ones.
                d += engine::TicksFromFloatSeconds(kWakePeriod);
                ++wakes;
            }
        for (std::size_t b = 0; b < body.size(); ++b) {
            glm::vec3 p = body[b] + bodyStep[b];
            MoveAndBounce(p, bodyStep[b], l.halfWidth(), l.halfDepth());
            body[b] = p;
            for (std::size_t t = 0; t < trigger.size(); ++t) {
                glm::vec3 d = glm::abs(body[b] - trigger[t]);
                // Contact at exactly 1.5 counts as touching, and the exact 64ths make that case
                // real: a body at x = -39.5 just touches a box centred at -38 on that axis.
                bool touching = d.x <= 1.5f && d.y <= 1.5f && d.z <= 1.5f;  // half sizes 0.5 + 1
                unsigned char& was = inside[b * trigger.size() + t];
                // Only the change from outside to inside counts; the flag is then updated either
                // way, so leaving and coming back counts again.
                if (touching && !was) ++enters;
                was = touching;
            }
        }
    }
};

void BM_Workload(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    const Layout layout = LayoutFor(static_cast<int>(state.range(0)));
    EngineSide engineSide(layout);
    PlainSide plain(layout);
    // Both sides run these frames, so their totals stay comparable; the enters reported below
    // include them.
    for (int i = 0; i < 30; ++i) {  // past the starts, so every buffer has its size
        engineSide.Frame();
        plain.Frame();
    }
    using Clock = std::chrono::steady_clock;
    double plainSeconds = 0.0;
    long allocations = 0;
    for (auto _ : state) {
        long before = bench::Allocations();
        auto start = Clock::now();
        engineSide.Frame();
        auto middle = Clock::now();
        allocations += bench::Allocations() - before;
        plain.Frame();
        auto end = Clock::now();
        // Nothing else reads the rotations, so without this the compiler could drop the work of
        // turning them.
        benchmark::DoNotOptimize(plain.moverRotation.data());
        // Only the engine's frame is reported as the iteration's time; the plain frame is added up
        // separately for `plain_us`.
        state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
        plainSeconds += std::chrono::duration<double>(end - middle).count();
    }
    // Checked after the loop, when both sides have run the same number of frames. A mismatch means
    // they did different work, so the ratio would mean nothing.
    if (engineSide.Enters() != plain.enters || engineSide.Wakes() != plain.wakes)
        state.SkipWithError("the engine and the plain loop disagree on enters or wakes");
    const auto frames = static_cast<double>(state.iterations());
    state.counters["plain_us"] = benchmark::Counter(plainSeconds * 1e6 / frames);
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations) / frames);
    state.counters["enters"] = benchmark::Counter(static_cast<double>(engineSide.Enters()));
    state.counters["plain_enters"] = benchmark::Counter(static_cast<double>(plain.enters));
    state.counters["wakes"] = benchmark::Counter(static_cast<double>(engineSide.Wakes()));
}

// `ratio`: the engine's frame over the plain loop's, worked out by the reporter below.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // The reported runs are const, so the counter is added to a copy, which is then printed.
        std::vector<Run> withRatio(runs);
        for (Run& run : withRatio) {
            auto plainIt = run.counters.find("plain_us");
            if (plainIt == run.counters.end() || plainIt->second.value <= 0.0 || run.iterations == 0) continue;
            // A ratio of two deviations or of two variation coefficients does not say how much
            // slower the engine is.
            if (run.aggregate_name == "stddev" || run.aggregate_name == "cv") continue;
            // The adjusted time is per iteration in the run's own unit, and 1e-3 turns nanoseconds
            // into microseconds. An engine frame of 120 us over a plain one of 30 us gives a ratio
            // of 4.
            double engineUs = run.GetAdjustedRealTime() * (run.time_unit == benchmark::kMicrosecond ? 1.0 : 1e-3);
            run.counters["ratio"] = benchmark::Counter(engineUs / plainIt->second.value);
        }
        ConsoleReporter::ReportRuns(withRatio);
    }
};

// The arguments are the scales passed to LayoutFor. UseManualTime is needed for the times given to
// SetIterationTime to be the ones reported.
BENCHMARK(BM_Workload)->Arg(1)->Arg(4)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

// Written out instead of BENCHMARK_MAIN because the run needs the custom reporter.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
