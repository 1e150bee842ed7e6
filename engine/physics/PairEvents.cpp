/*
 * Turns the touching pairs of one step into begin, stay and end calls on the components of both
 * objects. Update walks last step's list and this step's side by side to queue events, HandOut
 * delivers them, and Drop and Destroyed take pairs out between steps or from inside a hook. The
 * toldA and toldB flags in the kept records tie these together: a begin sets them, and only a side
 * that has its flag set hears a stay or an end. Hooks may change the lists, so delivery works on
 * copies and looks pairs up again.
 */
#include "engine/physics/PairEvents.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"

#include <algorithm>

namespace engine {

namespace {

// Begins and stays need both colliders live.
bool Live(const Collider* c) { return c->isActiveAndEnabled(); }
// An end reaches a side whose object is still there, even if only its collider was switched off.
bool CanHear(const Collider* c) { return !c->IsDestroyed() && c->gameObject().activeInHierarchy(); }

enum class Call { Begin, Stay, End };

const char* HookName(PairChannel channel, Call call) {
    if (channel == PairChannel::Trigger)
        return call == Call::Begin ? "OnTriggerEnter" : call == Call::Stay ? "OnTriggerStay" : "OnTriggerExit";
    // Contacts have no stay hook. Update queues stays for triggers only, so just begins reach the
    // second name here.
    return call == Call::End ? "OnContactEnd" : "OnContactBegin";
}

Hook HookOf(PairChannel channel, Call call) {
    if (channel == PairChannel::Trigger)
        return call == Call::Begin ? Hook::TriggerEnter : call == Call::Stay ? Hook::TriggerStay : Hook::TriggerExit;
    return call == Call::End ? Hook::ContactEnd : Hook::ContactBegin;
}

// Tells every active and enabled component of the receiver's object. Stops as soon as the
// receiver can no longer hear, or for a begin or stay either side is no longer live.
void Tell(PairChannel channel, Call call, Collider& receiver, Collider& other, const PairRecord& record) {
    GameObject& object = receiver.gameObject();
    Contact contact;
    if (channel == PairChannel::Contact) {
        contact.collider = &other;
        contact.gameObject = &other.gameObject();
        contact.thisCollider = &receiver;
        contact.point = record.point;
        // The stored normal points from b towards a. Flipping it for b makes it point from the
        // other collider towards the receiver on both sides: (0, 1, 0) for a becomes (0, -1, 0)
        // for b.
        contact.normal = &receiver == record.a ? record.normal : -record.normal;
    }
    const char* hook = HookName(channel, call);
    const Hook which = HookOf(channel, call);
    std::size_t count = object.components().size();  // components added meanwhile hear from the next step
    // The second test covers components removed by a hook during the loop.
    for (std::size_t i = 0; i < count && i < object.components().size(); ++i) {
        // Asked again before each component, because the previous hook may have switched off or
        // destroyed either side. An end does not ask about the other side, which may be the one
        // that went.
        if (call == Call::End ? !CanHear(&receiver) : !Live(&receiver) || !Live(&other)) return;
        Component& c = *object.components()[i];
        if (!c.isActiveAndEnabled() || !c.Overrides(which)) continue;
        World::Guard(c, hook, [&] {
            if (channel == PairChannel::Trigger) {
                if (call == Call::Begin) c.OnTriggerEnter(other);
                else if (call == Call::Stay) c.OnTriggerStay(other);
                else c.OnTriggerExit(other);
            } else if (call == Call::End) {
                c.OnContactEnd(contact);
            } else {
                c.OnContactBegin(contact);
            }
        });
    }
}

} // namespace

// Tries the slot noted when the event was queued, then falls back to a binary search, as Drop may
// have shifted the list: a pair queued at slot 5 sits at 3 after two earlier ones are erased. The
// pointer holds only until the list changes.
PairRecord* PairEvents::Find(PairChannel channel, std::uint64_t key, std::size_t hint) {
    auto& pairs = pairs_[Index(channel)];
    if (hint < pairs.size() && pairs[hint].Key() == key) return &pairs[hint];
    auto it = std::lower_bound(pairs.begin(), pairs.end(), key,
                               [](const PairRecord& r, std::uint64_t k) { return r.Key() < k; });
    return it != pairs.end() && it->Key() == key ? &*it : nullptr;
}

void PairEvents::Reserve(std::size_t pairs) {
    for (std::vector<PairRecord>& list : pairs_) list.reserve(pairs);
    merged_.reserve(pairs);
    for (std::vector<Event>* list : {&events_, &pending_, &begins_, &stays_}) list->reserve(2 * pairs);
}

void PairEvents::Begin() {
    events_.clear();
    events_.insert(events_.end(), pending_.begin(), pending_.end());
    // Emptied so that Destroyed cannot hand out the same ends a second time.
    pending_.clear();
}

// Both lists must be sorted by key without duplicates. With old keys 3 and 5 and current keys 5
// and 8, 3 ends, 5 stays and 8 begins.
void PairEvents::Update(PairChannel channel, const std::vector<PairRecord>& current) {
    auto& old = pairs_[Index(channel)];
    merged_.clear();
    begins_.clear();
    stays_.clear();
    std::size_t i = 0, j = 0;
    while (i < old.size() || j < current.size()) {
        if (j == current.size() || (i < old.size() && old[i].Key() < current[j].Key())) {
            events_.push_back({channel, Kind::End, old[i]});
            ++i;
        } else if (i == old.size() || current[j].Key() < old[i].Key()) {
            PairRecord r = current[j];
            r.toldA = r.toldB = false;
            // The size before the push is the index the record is about to get, and the swap below
            // makes that its slot in the kept list.
            begins_.push_back({channel, Kind::Begin, r, merged_.size()});
            merged_.push_back(r);
            ++j;
        } else {
            PairRecord r = current[j];
            // Point and normal are fresh, but the flags carry over; without them the pair's end
            // would reach nobody.
            r.toldA = old[i].toldA;
            r.toldB = old[i].toldB;
            if (channel == PairChannel::Trigger) stays_.push_back({channel, Kind::Stay, r, merged_.size()});
            merged_.push_back(r);
            ++i;
            ++j;
        }
    }
    old.swap(merged_);
    // Ends went straight into events_, so within a channel the order is ends, begins, stays.
    events_.insert(events_.end(), begins_.begin(), begins_.end());
    events_.insert(events_.end(), stays_.begin(), stays_.end());
}

void PairEvents::HandOut() {
    handingOut_ = true;
    for (cursor_ = 0; cursor_ < events_.size(); ++cursor_) {
        Event event = events_[cursor_];  // a copy: delivery may append to the list
        if (event.kind == Kind::End) {
            // An ended pair has already left the list, so its event's record is all that delivery
            // has to go by.
            DeliverEnd(event);
        } else if (event.kind != Kind::Spent) {
            Deliver(event);
        }
    }
    handingOut_ = false;
    events_.clear();
    cursor_ = 0;
}

void PairEvents::Deliver(const Event& event) {
    Call call = event.kind == Kind::Begin ? Call::Begin : Call::Stay;
    std::uint64_t key = event.record.Key();
    for (int side = 0; side < 2; ++side) {
        // The pair may have ended during the last call: look it up again each time.
        PairRecord* r = Find(event.channel, key, event.slot);
        if (!r || !Live(r->a) || !Live(r->b)) return;
        bool& told = side == 0 ? r->toldA : r->toldB;
        if (call == Call::Begin) {
            // Set before the call: if the hook itself drops the pair, Drop reads this flag to know
            // that an end is owed.
            told = true;
        } else if (!told) {
            continue;
        }
        Collider* receiver = side == 0 ? r->a : r->b;
        Collider* other = side == 0 ? r->b : r->a;
        // The hook may erase the record that r points to.
        PairRecord copy = *r;
        Tell(event.channel, call, *receiver, *other, copy);
    }
}

void PairEvents::DeliverEnd(const Event& event) {
    const PairRecord& r = event.record;
    if (r.toldA && CanHear(r.a)) Tell(event.channel, Call::End, *r.a, *r.b, r);
    if (r.toldB && CanHear(r.b)) Tell(event.channel, Call::End, *r.b, *r.a, r);
}

void PairEvents::Drop(const Collider& collider) {
    for (PairChannel channel : {PairChannel::Trigger, PairChannel::Contact}) {
        auto& pairs = pairs_[Index(channel)];
        std::erase_if(pairs, [&](const PairRecord& r) {
            if (r.a != &collider && r.b != &collider) return false;
            PairRecord end = r;
            end.toldA = r.toldA && CanHear(r.a);
            end.toldB = r.toldB && CanHear(r.b);
            // Only queued here, so no hook runs while the list is being erased from. A pair whose
            // begin nobody heard goes without an event.
            if (end.toldA || end.toldB) pending_.push_back({channel, Kind::End, end});
            return true;
        });
    }
    if (CanHear(&collider)) return;
    // Deactivated or destroyed: what it was owed itself it will not hear.
    std::erase_if(pending_, [&](Event& e) {
        if (e.record.a == &collider) e.record.toldA = false;
        if (e.record.b == &collider) e.record.toldB = false;
        return !e.record.toldA && !e.record.toldB;
    });
}

void PairEvents::Destroyed(const Collider& collider) {
    // Comes first, as it moves the collider's pairs into pending_, where the search below finds
    // them.
    Drop(collider);
    // Ends about it that are still owed go out now, while it can still be looked at: those of
    // earlier drops, and those of a hand-out in progress (a scene loaded from inside a hook).
    std::vector<Event> now;
    std::erase_if(pending_, [&](const Event& e) {
        if (e.record.a != &collider && e.record.b != &collider) return false;
        now.push_back(e);
        return true;
    });
    // The event at cursor_ is already being delivered from a copy, so the search starts after it:
    // with cursor_ at 3 of 10, it covers 4 to 9. Outside a hand-out the loop does not run.
    for (std::size_t i = handingOut_ ? cursor_ + 1 : events_.size(); i < events_.size(); ++i) {
        Event& e = events_[i];
        if (e.record.a != &collider && e.record.b != &collider) continue;
        if (e.kind == Kind::End) now.push_back(e);
        // Marked instead of erased, so cursor_ keeps its place. Begins and stays are cancelled
        // too, since their records point at the collider.
        e.kind = Kind::Spent;
    }
    // Runs last, from a local list, because these hooks may change pending_ and events_.
    for (const Event& e : now) DeliverEnd(e);
}

} // namespace engine
