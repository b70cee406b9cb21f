#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Slot index plus generation: an id keeps naming "that object" only while it lives.
struct ObjectId {
    std::uint32_t index = 0;  // 0 is none
    std::uint32_t generation = 0;

    friend bool operator==(ObjectId, ObjectId) = default;
    explicit operator bool() const { return index != 0; }
};

// Base of everything that lives in a scene (game objects and their components).
// Each registers in a process-wide table on construction and leaves it on destruction,
// which is what lets weak handles (Ref<T>) read as none afterwards. Main thread only.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return id_; }

    // The object behind an id, or nullptr once it has been destroyed.
    static Object* Resolve(ObjectId id);
    static bool IsAlive(ObjectId id) { return Resolve(id) != nullptr; }
    // Number of live objects; tests use it to check nothing leaked.
    static std::size_t LiveCount();

    // Name used in log lines about this object.
    virtual std::string DebugName() const = 0;

protected:
    Object();

private:
    ObjectId id_;
};

}  // namespace engine
