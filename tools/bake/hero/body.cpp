/*
 * Solves a pose, given as named channels, into the place, angle and scale of the parts of a hero.
 * Points are complex numbers with y pointing down and the ground at 0, and multiplying by turn()
 * rotates them. The torso comes first, since head and shoulders hang from it; the far arm comes
 * before the near one, which may grip the same shaft. Only then is the whole figure rolled,
 * shifted and faced; "ground" and "feet" are added afterwards to stay out of that.
 */
#include "bake/hero/body.h"

#include <algorithm>
#include <numbers>

namespace iron::bake {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// The proportions that the parts in art/lib/heroes are drawn to.
constexpr double kUpperArm = 27, kForearm = 28, kThigh = 30, kBoot = 37;
constexpr double kHeel = -13, kToe = 24;
constexpr double kLegSpread = 14;
constexpr Spot kHip{0, -65}, kNeck{2, -60}, kNape{-4, -56}, kFarShoulder{24, -46}, kNearShoulder{-27, -46};
constexpr Spot kRollCentre{0, -105};
/// A fist is drawn with its knuckles to the right, a forearm pointing down.
constexpr double kLooseFistTurn = 68;

Spot spotOf(const Channels& pose, const std::string& channel) {
    const std::vector<double> value = pose.numbers(channel, 2);
    return {value[0], value[1]};
}

/// The angle at which a limb, drawn pointing down, points along `way`.
double pointing(Spot way) {
    // Down is 90 degrees to std::arg, hence the subtraction: a limb that points right gets -90.
    return std::arg(way) / kRadiansPerDegree - 90;
}

struct Arm {
    Joint upper, lower;
    Spot hand;
};

/// The hand gets as near to `target` as the arm allows.
Arm reach(Spot shoulder, Spot target, double elbowSide) {
    const double span = std::clamp(std::abs(target - shoulder), 4.0, kUpperArm + kForearm);
    // The law of cosines gives the angle at the shoulder. At full stretch, 27 + 28 = 55, this is
    // 2970 / 2970 = 1 and the arm is straight; rounding may push it above 1, where acos has no
    // value, hence the min below.
    const double cosine =
        (kUpperArm * kUpperArm + span * span - kForearm * kForearm) / (2 * kUpperArm * span);
    const double way = pointing(target - shoulder);
    // Only the sign of elbowSide counts: it picks the side that the elbow bends to.
    const double upper = way + std::copysign(std::acos(std::min(cosine, 1.0)), elbowSide) / kRadiansPerDegree;
    const Spot elbow = shoulder + Spot(0, kUpperArm) * turn(upper);
    const Spot hand = shoulder + Spot(0, span) * turn(way);
    return {{shoulder, upper}, {elbow, pointing(hand - elbow)}, hand};
}

/// The second hand's place on a shaft: `gap` behind the first, or the nearest that is within reach.
Spot secondGrip(Spot shoulder, Spot firstHand, double aim, double gap) {
    const Spot toButt = Spot(0, 1) * turn(aim);
    // Dividing by a unit vector gives the shoulder in the shaft's terms: real along it, imaginary
    // aside from it. For 10 along and 33 aside, play is sqrt(3025 - 1089) = 44, so gap is kept
    // between -34 and 54. Beyond 55 aside, play is 0 and the point of the shaft nearest to the
    // shoulder is taken.
    const Spot shoulderAlong = (shoulder - firstHand) / toButt;
    const double play =
        std::sqrt(std::max(0.0, std::pow(kUpperArm + kForearm, 2) - std::pow(shoulderAlong.imag(), 2)));
    return firstHand + toButt * std::clamp(gap, shoulderAlong.real() - play, shoulderAlong.real() + play);
}

/// A foot is "x lift tilt". The boot goes where it is told, and the thigh stretches to meet it.
void solveLeg(Joints& joints, const std::string& side, Spot socket, const std::vector<double>& foot) {
    const Spot tilt = turn(foot[2]);
    // How far the lower of heel and toe dips when the boot tilts. At a tilt of 30 the toe dips 24
    // * 0.5 = 12, so the boot is raised by 12 and just touches the ground when lift is 0.
    const double sink = std::max((kHeel * tilt).imag(), (kToe * tilt).imag());
    const Spot knee = Spot(foot[0], -foot[1] - sink) - Spot(0, kBoot) * tilt;
    joints[side + "Boot"] = {knee, foot[2]};
    joints[side + "Thigh"] = {.at = socket,
                              .angle = pointing(knee - socket),
                              .scaleY = std::max(0.5, std::abs(knee - socket) / kThigh)};
}

void solveArms(Joints& joints, const Channels& pose, const Joint& torso) {
    const Spot broad = pose.number("broad");
    // A twist moves the shoulders towards each other along their line: at 0.5 they meet, and at 1
    // they have changed places.
    const Spot twist = pose.number("twist") * (kFarShoulder - kNearShoulder + 2.0 * broad);
    const Spot nearShoulder = torso.place(kNearShoulder - broad + twist);
    const double aim = pose.number("aim");
    const double both = pose.number("both");

    const Arm far = reach(torso.place(kFarShoulder + broad - twist), torso.at + spotOf(pose, "hand"), 1);
    const Spot free = torso.at + spotOf(pose, "free");
    const Spot grip = secondGrip(nearShoulder, far.hand, aim, pose.number("gap"));
    const Arm near = reach(nearShoulder, free + (grip - free) * both, pose.number("elbow"));

    Joint weapon{.at = far.hand, .angle = aim, .scaleX = pose.number("edge"), .scaleY = pose.number("depth")};
    weapon.at = weapon.place({0, -pose.number("slide")});
    joints["weapon"] = weapon;
    joints["farArm"] = far.upper;
    joints["farForearm"] = far.lower;
    joints["farFist"] = {far.hand, aim};
    joints["nearArm"] = near.upper;
    joints["nearForearm"] = near.lower;
    joints["nearFist"] = {near.hand, both > 0.5 ? aim : near.lower.angle + kLooseFistTurn};
}

/// Somersaults, falls and turns on the spot move the figure as a whole.
void moveWhole(Joints& joints, const Channels& pose) {
    const double roll = pose.number("roll");
    const Joint whole{.at = spotOf(pose, "shift"), .scaleX = pose.number("facing")};
    for (auto& [name, joint] : joints) {
        joint.at = kRollCentre + (joint.at - kRollCentre) * turn(roll);
        joint.angle += roll;
        joint = whole.carry(joint);
    }
}

void dropWeapon(Joint& weapon, const Channels& pose) {
    const double dropped = pose.number("dropped");
    const std::vector<double> lies = pose.numbers("lies", 3);
    weapon.at += (Spot(lies[0], lies[1]) - weapon.at) * dropped;
    weapon.angle = std::lerp(weapon.angle, lies[2], dropped);
}

} // namespace

Spot turn(double degrees) {
    return std::polar(1.0, degrees * kRadiansPerDegree);
}

Spot Joint::place(Spot point) const {
    return at + point.real() * scaleX * turn(angle) + Spot(0, point.imag() * scaleY) * turn(angle + skew);
}

Joint Joint::carry(const Joint& local) const {
    // Mirroring reverses turns as well as x, so angle and skew take the sign too. The size of
    // scaleX isn't passed on.
    const double side = std::copysign(1.0, scaleX);
    return {at + Spot(local.at.real() * side, local.at.imag()) * turn(angle), angle + local.angle * side,
            local.skew * side, local.scaleX * side, local.scaleY};
}

Joints solveBody(const Channels& pose) {
    const Joint torso{kHip + spotOf(pose, "hip"), pose.number("lean")};
    const double legSpread = kLegSpread + pose.number("broad") / 2;
    Joints joints{{"torso", torso},
                  {"hip", {torso.at, pose.number("skirt")}},
                  {"head", {torso.place(kNeck), pose.number("head")}},
                  {"nape", {torso.place(kNape), pose.number("flap")}}};
    solveLeg(joints, "far", torso.at + legSpread, pose.numbers("front", 3));
    solveLeg(joints, "near", torso.at - legSpread, pose.numbers("back", 3));
    solveArms(joints, pose, torso);
    moveWhole(joints, pose);
    // Comes after moveWhole, because `lies` is a place on the ground: with dropped = 1 the weapon
    // lies there whatever roll, shift and facing do.
    dropWeapon(joints["weapon"], pose);
    joints["ground"] = {};
    joints["feet"] = {spotOf(pose, "shift")};
    return joints;
}

} // namespace iron::bake
