#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

class Collider;

enum class PairChannel : std::uint8_t { Trigger, Contact };

// One touching pair of colliders. `a` has the lower serial; the normal points from b towards a.
struct PairRecord {
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    Collider* a = nullptr;
    Collider* b = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    bool toldA = false;  // has heard the pair begin (so it will hear it end)
    bool toldB = false;

    std::uint64_t Key() const { return (static_cast<std::uint64_t>(first) << 32) | second; }
};

// The pairs of both channels from one fixed step to the next, and the hand-out of their
// events. The rules are written in PhysicsWorld.h.
class PairEvents {
public:
    // A step's events: Begin (queues the ends owed by drops), Update for triggers, then for
    // contacts, then HandOut.
    void Begin();
    // Room for this many pairs a channel, and their events, without growing.
    void Reserve(std::size_t pairs);
    // Diffs this step's pairs of a channel (sorted by key) against the last step's and queues
    // the events.
    void Update(PairChannel channel, const std::vector<PairRecord>& current);
    void HandOut();

    // The collider stopped being live: its pairs end now. Each side that heard a begin and
    // can still hear (its object active and not destroyed) hears the end at the start of the
    // next hand-out.
    void Drop(const Collider& collider);
    // The collider is about to be freed: ends owed to its partners are handed out now.
    void Destroyed(const Collider& collider);

    std::size_t PairCount(PairChannel channel) const { return pairs_[Index(channel)].size(); }

private:
    enum class Kind : std::uint8_t { Begin, Stay, End, Spent };
    struct Event {
        PairChannel channel;
        Kind kind;
        PairRecord record;  // for ends: the told flags say who hears it
        std::size_t slot = 0;  // where the pair was in its list when queued (a hint for Find)
    };

    static int Index(PairChannel c) { return c == PairChannel::Trigger ? 0 : 1; }
    PairRecord* Find(PairChannel channel, std::uint64_t key, std::size_t hint);
    void Deliver(const Event& event);
    void DeliverEnd(const Event& event);

    std::vector<PairRecord> pairs_[2];
    std::vector<PairRecord> merged_;
    std::vector<Event> events_;   // this hand-out, in order
    std::vector<Event> pending_;  // ends owed by drops since the last hand-out began
    std::vector<Event> begins_, stays_;
    std::size_t cursor_ = 0;      // next event of the hand-out in progress
    bool handingOut_ = false;
};

} // namespace engine
