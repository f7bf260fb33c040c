#pragma once

#include "platform/display.h"
#include "skeleton/tween.h"

namespace iron::skeleton {

class Armature;

/// One joint of an armature and the picture that it carries.
class Bone {
public:
    Bone(Armature& armature, const std::string& name);
    Bone(const Bone&) = delete;
    Bone& operator=(const Bone&) = delete;

    /// Name, picture, z and, after each update, the place in the armature's display.
    BoneData info;
    /// An offset that the owner may add to the pose.
    Transform node{.scaleX = 0, .scaleY = 0};
    Tween tween{*this};

    /// None for a bone that hangs on the armature itself.
    Bone* parent() const { return parent_; }

    const Ptr<Node>& display() const { return display_; }
    /// Shows this in place of the current picture, at the bone's z and under the bone's name. It stays
    /// for as long as key frames name the same picture, which is how a suit is worn.
    void setDisplay(Ptr<Node> display);

    void setOriginPosition(double x, double y, double skewX = 0, double skewY = 0);

    /// Hides the picture and keeps it for later.
    void recycleDisplay();
    /// Shows a kept picture (with no name: the one last hidden). False when it has yet to be made.
    bool cycleDisplay(const std::string& picture = {});

    /// Advances this bone and all below it by one frame.
    void update();
    void dispose();

private:
    friend class Armature;
    friend class Tween;

    void renderKeyFrame(const FrameData& frame);
    void compose();
    void placeDisplay() const;

    Armature& armature_;
    Bone* parent_ = nullptr;
    std::vector<Bone*> children_;
    Transform origin_;
    Ptr<Node> display_;
    std::map<std::string, Ptr<Node>> hiddenDisplays_;
};

} // namespace iron::skeleton
