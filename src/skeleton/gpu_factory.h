#pragma once

#include "skeleton/armature.h"

#include <set>

namespace iron::skeleton {

/// Keeps the registered skeletons and builds armatures from them. All armatures of a skeleton share its
/// one texture.
class GpuFactory {
public:
    static GpuFactory& lastInstance();

    /// Replaces an earlier skeleton of that name; armatures built from that one live on.
    void setSkeletonData(SkeletonData data, const std::string& name);
    const SkeletonData* getSkeletonData(const std::string& name) const;

    /// A stopped armature in its rest pose, or none when that skeleton has no armature of its own name.
    /// It plays the animation of the same name unless another is given.
    Ptr<Armature> buildArmature(const std::string& skeletonName, const std::string& animationName = {});

    /// None when the atlas lacks the picture.
    static Ptr<Image> getTextureDisplay(const TextureData& atlas, const std::string& picture);

private:
    Ptr<Node> generateBoneDisplay(const SkeletonData& data, const std::string& picture, bool isArmature);
    void generateBone(Armature& armature, const SkeletonData& data, const BoneData& boneData);

    std::map<std::string, std::shared_ptr<const SkeletonData>> skeletons_;
    std::set<std::string> building_; ///< Keeps a skeleton that shows itself from nesting for ever.
};

/// An image of a rectangle of a sheet; rectangle and pivot are given in the sheet's pixels.
Ptr<Image> cutImage(const Texture& sheet, const Rect& pixels, Point pivot);

} // namespace iron::skeleton
