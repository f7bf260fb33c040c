#pragma once

#include "bake/hero/pose.h"

#include <complex>

namespace iron::bake {

/// x to the right, y down; multiplying by turn(degrees) rotates clockwise.
using Spot = std::complex<double>;
Spot turn(double degrees);

/// Where a picture is put, in the terms of a skeleton file; angles in degrees.
struct Joint {
    Spot at;
    double angle = 0;
    double skew = 0; ///< Further turn of the y axis alone.
    double scaleX = 1, scaleY = 1;

    /// Where a point of the picture lands.
    Spot place(Spot point) const;
    /// A joint carried by this one, which passes on its mirroring but not its size.
    Joint carry(const Joint& local) const;
};

using Joints = std::map<std::string, Joint, std::less<>>;

/// Works out every joint of a hero who faces right and stands on 0,0.
Joints solveBody(const Channels& pose);

} // namespace iron::bake
