#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Handled;

// One process-wide table of live objects and components. A slot's generation changes
// when its occupant is destroyed, so an old handle then reads as absent. The table is
// shared by every world so handles kept in class-level state stay safe to test after
// their world is gone. Main thread only.
class HandleTable {
public:
    struct Slot {
        Handled* target = nullptr;
        std::uint32_t generation = 1;
    };

    static HandleTable& Get();

    std::uint32_t Allocate(Handled* target);
    void Release(std::uint32_t index);
    Handled* Resolve(std::uint32_t index, std::uint32_t generation) const {
        const Slot& s = slots_[index];
        return s.generation == generation ? s.target : nullptr;
    }
    std::uint32_t GenerationOf(std::uint32_t index) const { return slots_[index].generation; }

private:
    std::vector<Slot> slots_{Slot{}}; // slot 0 is never used: a default handle is absent
    std::vector<std::uint32_t> free_;
};

// Base of everything a handle can point at: game objects and components.
class Handled {
public:
    Handled() : index_(HandleTable::Get().Allocate(this)), generation_(HandleTable::Get().GenerationOf(index_)) {}
    virtual ~Handled() { Invalidate(); }
    Handled(const Handled&) = delete;
    Handled& operator=(const Handled&) = delete;

    std::uint32_t HandleIndex() const { return index_; }
    std::uint32_t HandleGeneration() const { return generation_; }
    // From now on every handle to this reads as absent.
    void Invalidate() {
        if (index_ != 0) HandleTable::Get().Release(index_);
        index_ = 0;
    }
    bool IsValid() const { return index_ != 0; }

private:
    std::uint32_t index_;
    std::uint32_t generation_;
};

// A generation-checked reference. Get() is one comparison; a destroyed target reads as null.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target && target->IsValid()) {
            index_ = target->HandleIndex();
            generation_ = target->HandleGeneration();
        }
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const {
        if (index_ == 0) return nullptr;
        return static_cast<T*>(HandleTable::Get().Resolve(index_, generation_));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() { index_ = 0; generation_ = 0; }

private:
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

} // namespace engine
