// Ownership of an object that a library hands out together with a function to release it.
#pragma once

#include <memory>

template <auto release>
struct ReleaseWith {
    template <typename T>
    void operator()(T* object) const {
        release(object);
    }
};

template <typename T, auto release>
using Owned = std::unique_ptr<T, ReleaseWith<release>>;
