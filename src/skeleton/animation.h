#pragma once

#include "skeleton/process_base.h"

#include <optional>

namespace iron::skeleton {

class Armature;

/// An armature's controller: starts movements on all bones and tells how far the movement is.
class Animation final : public ProcessBase {
public:
    explicit Animation(Armature& armature) : armature_(armature) {}

    std::string movementID; ///< The movement last started.
    std::vector<std::string> movementList;

    void setData(const AnimationData* animationData);

    /// Blends from the current pose into the movement; an unknown name changes nothing.
    /// What is left out is taken from the movement itself.
    void play(const std::string& movementName, int durationTo = -1, int durationTween = -1,
              std::optional<bool> loop = {}, double easing = kNoEasing);

    void setScale(double framesPerStep) override;
    void pause() override;
    void resume() override;
    void stop() override;

private:
    void updateHandler() override;
    void complete();
    void announce(const std::string& type);

    Armature& armature_;
    const AnimationData* animationData_ = nullptr;
};

} // namespace iron::skeleton
