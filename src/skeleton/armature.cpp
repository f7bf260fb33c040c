/*
 * Keeps the tree of bones and the order of their pictures. bones_ finds a bone by name, while
 * roots_ and the children_ of the bones form the tree that update() walks; attach() and detach()
 * change those lists together with parent_. The pictures do not follow the tree: they lie side by
 * side in one container, where stack() places them by z.
 */
#include "skeleton/armature.h"

#include <algorithm>

namespace iron::skeleton {

Armature::Armature(std::shared_ptr<const SkeletonData> data, DisplayMaker makeDisplay)
    : data_(std::move(data)), makeDisplay_(std::move(makeDisplay)) {}

Bone* Armature::getBone(const std::string& boneName) const {
    const auto found = bones_.find(boneName);
    return found == bones_.end() ? nullptr : found->second;
}

Bone& Armature::addBone(const std::string& boneName, const std::string& parentName, int z) {
    // An unknown parent gives null here, which attach() takes as the armature itself.
    Bone* parent = getBone(parentName);
    Bone*& bone = bones_[boneName];
    if (!bone)
        bone = owned_.emplace_back(std::make_unique<Bone>(*this, boneName)).get();
    attach(*bone, parent);
    if (z >= 0)
        bone->info.z = z;
    return *bone;
}

void Armature::removeBone(const std::string& boneName) {
    Bone* bone = getBone(boneName);
    if (!bone)
        return;
    if (bone->parent_ && bone->display_)
        bone->display_->removeFromParent();
    detach(*bone);
    bones_.erase(boneName);
}

void Armature::attach(Bone& bone, Bone* parent) {
    // Hanging a bone below itself or its own descendant would make update() recurse without end,
    // so such a request leaves the tree as it was.
    for (const Bone* ancestor = parent; ancestor; ancestor = ancestor->parent_) {
        if (ancestor == &bone)
            return;
    }
    std::vector<Bone*>& siblings = parent ? parent->children_ : roots_;
    // The list is searched because a new bone has no parent_ either, just like one that is already
    // a root.
    if (std::ranges::find(siblings, &bone) != siblings.end())
        return;
    detach(bone);
    bone.parent_ = parent;
    bone.info.parent = parent ? parent->info.name : name();
    siblings.push_back(&bone);
}

void Armature::detach(Bone& bone) {
    std::erase(bone.parent_ ? bone.parent_->children_ : roots_, &bone);
    bone.parent_ = nullptr;
}

void Armature::stack(const Ptr<Node>& picture, int z) {
    if (!picture)
        return;
    // Taken out first so that it is not counted itself. z serves as a child index here: with two
    // other pictures, a z of 5 becomes index 2.
    picture->removeFromParent();
    const int count = display_->numChildren();
    display_->addChildAt(picture, z < 0 ? count : std::min(z, count));
}

void Armature::updateBonesZ() {
    std::vector<Bone*> sorted;
    sorted.reserve(bones_.size());
    for (const auto& [boneName, bone] : bones_)
        sorted.push_back(bone);
    // Bones of equal z stay in the order of their names, as the map lists them.
    std::ranges::stable_sort(sorted, {}, [](const Bone* bone) { return bone->info.z; });
    for (const Bone* bone : sorted)
        stack(bone->display_, -1);
}

void Armature::update() {
    // The bones move first, so a callback from the controller finds them in this frame's pose.
    for (Bone* bone : roots_)
        bone->update();
    animation.update();
}

void Armature::dispose() {
    animation.stop();
    armatureEventCallback = boneEventCallback = soundEventCallback = nullptr;
    // Goes through owned_ and not bones_, to reach the removed bones as well.
    for (const auto& bone : owned_)
        bone->dispose();
    bones_.clear();
    roots_.clear();
    display_->removeFromParent();
    display_->dispose();
}

} // namespace iron::skeleton
