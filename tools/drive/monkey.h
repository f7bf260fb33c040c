#pragma once

#include "drive/harness.h"

#include <random>
#include <set>

namespace iron::drive {

/// Plays at random: taps, several fingers, keys, the back key, the background, jumps of the clock and, if
/// asked, a network that loses, delays, reorders and garbles answers. Its chance is apart from the game's.
class Monkey {
public:
    Monkey(Harness& game, std::uint64_t seed, bool badNetwork)
        : game_(game), random_(seed), badNetwork_(badNetwork) {}

    /// Gives the frames that passed: a few more when a fight ran over, fewer if the game has been told to
    /// quit.
    int play(int frames);
    /// Lets go of everything, mends the network and finds the way to the village as a player would, or
    /// throws.
    void goHome();

private:
    int below(std::size_t count) { return static_cast<int>(random_() % count); }
    Point anywhere();
    void act();
    void tapSomething();
    void moveFinger();
    void flipKey();
    void upsetNetwork();
    void letGo();
    bool pressAny(std::initializer_list<std::string_view> names);
    void takeStepHome();
    void logInAgain();

    Harness& game_;
    std::mt19937_64 random_;
    bool badNetwork_;
    std::set<int> fingersDown_;
    std::set<int> keysDown_;
    std::size_t passwordsTried_ = 0;
};

} // namespace iron::drive
