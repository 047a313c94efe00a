#pragma once

#include <stdexcept>

namespace design {

// A mistake in a design's source. The message says where it is and what is wrong.
class DesignError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace design
