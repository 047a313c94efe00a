// A mistake in a design's source, which fails the build. The message says where it is and what is
// wrong.
#pragma once

#include <stdexcept>

namespace design {

class DesignError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace design
