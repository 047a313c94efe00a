// What threads and mutexes share: a short name, and membership in a chain of all objects of their
// kind, which is dumped to the trace log. The owner of a chain supplies its lock.
#pragma once

#include <array>
#include <string_view>

class ObjectName {
public:
    static constexpr std::size_t kCapacity = 32;

    // A longer name is cut.
    explicit ObjectName(std::string_view name) { name.copy(mText.data(), kCapacity - 1); }

    const char* c_str() const { return mText.data(); }

private:
    std::array<char, kCapacity> mText{};
};

// Takes the object out of a singly linked chain; false when it is not in it.
template <typename Object>
bool unlinkFromChain(Object*& head, const Object* object, Object* Object::*next) {
    for (Object** link = &head; *link != nullptr; link = &((*link)->*next)) {
        if (*link == object) {
            *link = object->*next;
            return true;
        }
    }
    return false;
}
