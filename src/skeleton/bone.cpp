/*
 * Works out where a bone stands and which picture it shows. Each update advances the tween, adds
 * its pose to the rest pose and the owner's offset, turns the sum by the parent's place and copies
 * the result to the picture. Key frames come in through renderKeyFrame(), which swaps pictures by
 * way of hiddenDisplays_, so that one shown before need not be made again.
 */
#include "skeleton/bone.h"

#include "skeleton/armature.h"

#include <cmath>

namespace iron::skeleton {

Bone::Bone(Armature& armature, const std::string& name) : armature_(armature) {
    info.name = name;
}

void Bone::setDisplay(Ptr<Node> display) {
    if (display == display_)
        return;
    if (display_)
        display_->removeFromParent();
    display_ = std::move(display);
    if (!display_)
        return;
    display_->name = info.name;
    armature_.stack(display_, info.z);
    // A suit put on between two updates must not be drawn at the armature's corner.
    placeDisplay();
}

void Bone::setOriginPosition(double x, double y, double skewX, double skewY) {
    origin_ = {.x = x, .y = y, .skewX = skewX, .skewY = skewY};
}

void Bone::recycleDisplay() {
    if (display_) {
        // Kept under the name in info.image, whatever was really shown: a suit put on over "arm"
        // comes back when a key frame asks for "arm". The name stays in info.image, so
        // cycleDisplay() without a name finds it too.
        hiddenDisplays_[info.image] = display_;
        setDisplay(nullptr);
    }
    info.hide = true;
}

bool Bone::cycleDisplay(const std::string& picture) {
    const std::string& wanted = picture.empty() ? info.image : picture;
    if (wanted.empty() || (wanted == info.image && !info.hide))
        return true;
    if (!info.hide)
        recycleDisplay();

    const auto kept = hiddenDisplays_.find(wanted);
    // Showing a kept picture moves it out and leaves a null entry behind, which counts as not yet
    // made.
    if (kept == hiddenDisplays_.end() || !kept->second)
        return false;
    setDisplay(std::move(kept->second));
    info.image = wanted;
    info.hide = false;
    return true;
}

void Bone::renderKeyFrame(const FrameData& frame) {
    if (frame.hide) {
        recycleDisplay();
    } else {
        if (!cycleDisplay(frame.image)) {
            if (!frame.image.empty())
                info.image = frame.image;
            setDisplay(armature_.makeDisplay_(info.image, frame.isArmature));
            // Set even if no picture could be made; the next key frame of the same name then does
            // not try again.
            info.hide = false;
        }
        if (frame.z != info.z) {
            info.z = frame.z;
            armature_.stack(display_, info.z);
        }
    }
    if (!frame.event.empty() && armature_.boneEventCallback)
        armature_.boneEventCallback(frame.event, info.name);
    if (!frame.sound.empty() && armature_.soundEventCallback)
        armature_.soundEventCallback(frame.sound, frame.soundEffect);
}

void Bone::update() {
    tween.update();
    compose();
    placeDisplay();
    // Children come last because compose() reads the place that their parent has just reached.
    for (Bone* child : children_)
        child->update();
}

void Bone::compose() {
    const Transform& pose = tween.node;
    const double x = origin_.x + node.x + pose.x;
    const double y = origin_.y + node.y + pose.y;
    // A parent passes on its place and turn, but never its scale.
    const Transform base = parent_ ? Transform(parent_->info) : Transform{};
    const double cosine = std::cos(base.skewY);
    const double sine = std::sin(base.skewY);
    // The offset is turned by the parent's skewY: 5 to the right of a parent at (10, 0) with a
    // quarter turn gives x = 10 + 5 * 0 and y = 0 + 5 * 1, so (10, 5).
    info.x = base.x + x * cosine - y * sine;
    info.y = base.y + x * sine + y * cosine;
    info.skewX = base.skewX + origin_.skewX + node.skewX + pose.skewX;
    info.skewY = base.skewY + origin_.skewY + node.skewY + pose.skewY;
    // Scales are added, not multiplied; the offset's scale starts at 0 and so changes nothing by
    // default.
    info.scaleX = pose.scaleX + node.scaleX;
    info.scaleY = pose.scaleY + node.scaleY;
}

void Bone::placeDisplay() const {
    if (!display_)
        return;
    display_->x = info.x;
    display_->y = info.y;
    display_->skewX = info.skewX;
    display_->skewY = info.skewY;
    display_->scaleX = info.scaleX;
    display_->scaleY = info.scaleY;
}

void Bone::dispose() {
    tween.stop();
    hiddenDisplays_.clear();
    // This copy keeps the picture alive after setDisplay() lets go of it, until it is disposed.
    if (const Ptr<Node> shown = display_) {
        setDisplay(nullptr);
        shown->dispose();
    }
}

} // namespace iron::skeleton
