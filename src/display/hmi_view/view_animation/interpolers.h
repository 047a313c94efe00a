// The curves along which a value animation moves. They hold no state; any thread may use them.
#pragma once

#include "platform/types.h"

// The sine of an angle in degrees; both are 16.16 fixed point.
i32 HmiSinTabLookup(i32 angle);

class IInterpoler {
public:
    // The value after `t` of `duration` milliseconds, which must not be 0.
    virtual i32 interpolate(i32 from, i32 to, i32 t, i32 duration) const = 0;

protected:
    ~IInterpoler() = default;
};

class ILinearInterpoler final : public IInterpoler {
public:
    static const ILinearInterpoler mInstance;
    i32 interpolate(i32 from, i32 to, i32 t, i32 duration) const override;
};

// Sets off briskly and slows down towards `to`.
class IDamper final : public IInterpoler {
public:
    static const IDamper mInstance;
    i32 interpolate(i32 from, i32 to, i32 t, i32 duration) const override;
};

// Eases in and out along half a sine wave.
class ISineDamper final : public IInterpoler {
public:
    static const ISineDamper mInstance;
    i32 interpolate(i32 from, i32 to, i32 t, i32 duration) const override;
};

// A whole wave that starts and ends at `to` and touches `from` at half time.
class ICosineInterpoler final : public IInterpoler {
public:
    static const ICosineInterpoler mInstance;
    i32 interpolate(i32 from, i32 to, i32 t, i32 duration) const override;
};

// A whole wave that starts and ends half-way, and touches first `from`, then `to`.
class ISineInterpoler final : public IInterpoler {
public:
    static const ISineInterpoler mInstance;
    i32 interpolate(i32 from, i32 to, i32 t, i32 duration) const override;
};
