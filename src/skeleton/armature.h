#pragma once

#include "skeleton/animation.h"
#include "skeleton/bone.h"

#include <functional>

namespace iron::skeleton {

/// One living skeleton: a tree of bones, the container of their pictures and the controller that moves
/// them. Built by GpuFactory; its owner calls update() once per frame.
class Armature {
public:
    using DisplayMaker = std::function<Ptr<Node>(const std::string& picture, bool isArmature)>;
    using Callback = std::function<void(const std::string&, const std::string&)>;

    Armature(std::shared_ptr<const SkeletonData> data, DisplayMaker makeDisplay);
    Armature(const Armature&) = delete;
    Armature& operator=(const Armature&) = delete;

    Animation animation{*this};
    Callback armatureEventCallback; ///< ("start", "complete" or "loopComplete"; movement)
    Callback boneEventCallback;     ///< (event, bone)
    Callback soundEventCallback;    ///< (sound, sound effect)

    const std::string& name() const { return data_->skName; }
    /// Holds one child per shown bone, named after it.
    const Ptr<Container>& display() const { return display_; }

    Bone* getBone(const std::string& boneName) const;
    /// Makes the bone if it is missing and hangs it on that parent, or else on the armature itself.
    /// A negative z leaves its z as it is.
    Bone& addBone(const std::string& boneName, const std::string& parentName = {}, int z = -1);
    void removeBone(const std::string& boneName);
    void updateBonesZ();

    void update();
    /// Releases every bone and its picture, and the container.
    void dispose();

private:
    friend class Animation;
    friend class Bone;

    void attach(Bone& bone, Bone* parent);
    void detach(Bone& bone);
    void stack(const Ptr<Node>& picture, int z);

    std::shared_ptr<const SkeletonData> data_;
    DisplayMaker makeDisplay_;
    Ptr<Container> display_ = make<Container>();
    std::vector<std::unique_ptr<Bone>> owned_; ///< Removed bones too: their children still point at them.
    std::map<std::string, Bone*> bones_;
    std::vector<Bone*> roots_;
};

} // namespace iron::skeleton
