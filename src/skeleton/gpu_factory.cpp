/*
 * Builds armatures out of registered skeleton data. buildArmature() makes the bones parents first,
 * gives each its picture, then sorts the pictures and updates once. A picture is either cut from
 * the skeleton's atlas or the container of another armature, built by the same path, so
 * buildArmature() can call itself through generateBoneDisplay(). The same function later makes
 * pictures that key frames ask for.
 */
#include "skeleton/gpu_factory.h"

namespace iron::skeleton {

Ptr<Image> cutImage(const Texture& sheet, const Rect& pixels, Point pivot) {
    auto image = make<Image>(sheet.pixelRegion(pixels));
    // Pixels become display units: at a density of 2, a pivot of 30 pixels lies at 15.
    image->pivotX = pivot.x / sheet.density();
    image->pivotY = pivot.y / sheet.density();
    return image;
}

GpuFactory& GpuFactory::lastInstance() {
    static GpuFactory factory;
    return factory;
}

void GpuFactory::setSkeletonData(SkeletonData data, const std::string& name) {
    data.skName = name;
    // Stores a new object instead of changing the old one, which armatures still share. A plain
    // pointer from getSkeletonData() does not keep the old one alive.
    skeletons_[name] = std::make_shared<const SkeletonData>(std::move(data));
}

const SkeletonData* GpuFactory::getSkeletonData(const std::string& name) const {
    const auto found = skeletons_.find(name);
    return found == skeletons_.end() ? nullptr : found->second.get();
}

Ptr<Armature> GpuFactory::buildArmature(const std::string& skeletonName, const std::string& animationName) {
    const SkeletonData* data = getSkeletonData(skeletonName);
    const ArmatureData* bones = data ? data->getArmatureData(skeletonName) : nullptr;
    // The name goes in only once the data is found, so an early return leaves no mark behind. If a
    // bone shows the skeleton being built, the inner call ends here and that bone gets no picture.
    if (!bones || !building_.insert(skeletonName).second)
        return nullptr;

    // The maker's plain data pointer stays good because the armature shares ownership of the data;
    // the factory itself has to outlive the armature.
    auto armature = std::make_shared<Armature>(skeletons_.at(skeletonName),
                                               [this, data](const std::string& picture, bool isArmature) {
                                                   return generateBoneDisplay(*data, picture, isArmature);
                                               });
    armature->animation.setData(data->getAnimationData(animationName.empty() ? skeletonName : animationName));
    for (const std::string& boneName : bones->getSearchList())
        generateBone(*armature, *data, *bones->getData(boneName));
    // Needed because stack() caps z at the number of pictures so far, and parents may be built
    // ahead of bones with a lower z.
    armature->updateBonesZ();
    armature->update(); // Nothing plays yet: this puts the pictures in the rest pose.
    building_.erase(skeletonName);
    return armature;
}

void GpuFactory::generateBone(Armature& armature, const SkeletonData& data, const BoneData& boneData) {
    if (armature.getBone(boneData.name))
        return;
    // addBone() would hang the bone on the armature if its parent were missing. The recursion
    // relies on parents being in the same armature data and not forming a ring.
    if (!boneData.parent.empty())
        generateBone(armature, data, *data.getArmatureData(data.skName)->getData(boneData.parent));

    Bone& bone = armature.addBone(boneData.name, boneData.parent, boneData.z);
    // Set before any key frame is played, so that one naming this picture keeps it and hiding
    // files it under the right name.
    bone.info.image = boneData.image;
    bone.setOriginPosition(boneData.x, boneData.y, boneData.skewX, boneData.skewY);
    if (!boneData.image.empty())
        bone.setDisplay(generateBoneDisplay(data, boneData.image, boneData.isArmature));
}

Ptr<Node> GpuFactory::generateBoneDisplay(const SkeletonData& data, const std::string& picture,
                                          bool isArmature) {
    if (!isArmature)
        return getTextureDisplay(data.textureData, picture);
    const Ptr<Armature> inner = buildArmature(picture);
    // Only the container outlives this call, not the inner armature, so a nested skeleton stays in
    // its rest pose.
    return inner ? inner->display() : nullptr;
}

Ptr<Image> GpuFactory::getTextureDisplay(const TextureData& atlas, const std::string& picture) {
    const SubTextureData* cut = atlas.getData(picture);
    if (!cut || !atlas.texture)
        return nullptr;
    return cutImage(*atlas.texture, {cut->x, cut->y, cut->width, cut->height}, {cut->pivotX, cut->pivotY});
}

} // namespace iron::skeleton
