#pragma once
// What a caller needs of a graphics kernel: a set of capabilities the kernel must offer.
#include <cstdint>

class AcGsKernelDescriptor {
public:
    enum Requirement : std::uint32_t { kDraw2D = 1u << 0, kDraw3D = 1u << 1 };

    void addRequirement(Requirement requirement) { requirements_ |= requirement; }
    // True when every requirement of this descriptor is among the offered ones.
    bool isSatisfiedBy(std::uint32_t offered) const { return (requirements_ & ~offered) == 0; }

private:
    std::uint32_t requirements_ = 0;
};
