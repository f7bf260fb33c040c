#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace iron {
class Texture;
}

/// What a skeleton file holds, as plain records. Angles are radians.
namespace iron::skeleton {

/// As a key frame's easing: hold the pose. As a movement's: every key frame keeps its own.
inline constexpr double kNoEasing = std::numeric_limits<double>::quiet_NaN();

/// A bone's place, or the change between two places.
struct Transform {
    double x = 0;
    double y = 0;
    double skewX = 0;
    double skewY = 0;
    double scaleX = 1;
    double scaleY = 1;
    int z = 0;
    int tweenRotate = 0; ///< Whole extra turns on the way to this place.

    double rotation() const { return skewY; }

    /// Becomes `to - from`, turning the short way unless `to` asks for whole turns.
    void subtract(const Transform& from, const Transform& to);
};

/// A bone's rest pose relative to its parent; also the live state of a built bone.
struct BoneData : Transform {
    std::string name;
    std::string parent;
    std::string image;
    bool isArmature = false; ///< `image` names another skeleton.
    bool hide = false;
};

/// A key frame. Position and skews are offsets from the rest pose; the scale is absolute.
struct FrameData : Transform {
    int duration = 1;
    double tweenEasing = 0;
    bool hide = false;
    bool isArmature = false;
    std::string image; ///< Empty keeps the picture that is shown.
    std::string movement;
    std::string event;
    std::string sound;
    std::string soundEffect;
};

template <class Entry>
struct Dictionary {
    std::string name;
    std::map<std::string, Entry> datas;

    const Entry* getData(const std::string& key) const {
        const auto found = datas.find(key);
        return found == datas.end() ? nullptr : &found->second;
    }

    /// A later entry replaces an earlier one of the same name.
    void addData(Entry entry) {
        const std::string key = entry.name;
        datas.insert_or_assign(key, std::move(entry));
    }
};

struct ArmatureData : Dictionary<BoneData> {
    /// The bone names by ascending z.
    std::vector<std::string> getSearchList() const;
};

/// One bone's key frames in one movement.
struct MovementBoneData {
    std::string name;
    double scale = 1; ///< Factor on the movement's play length.
    double delay = 0; ///< Lag in a repeating movement, in plays, from -1 to 0.
    std::vector<FrameData> frames;
    std::int64_t duration = 0; ///< Sum of the key frames' durations.
};

struct MovementData : Dictionary<MovementBoneData> {
    int duration = 1;      ///< Authoring length; 1 marks a single pose.
    int durationTo = 0;    ///< Frames spent blending into the first pose.
    int durationTween = 0; ///< Frames of one play.
    bool loop = false;
    double tweenEasing = kNoEasing;
};

struct AnimationData : Dictionary<MovementData> {};

/// One picture of the atlas, in pixels.
struct SubTextureData {
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int pivotX = 0;
    int pivotY = 0;
};

struct TextureData : Dictionary<SubTextureData> {
    double density = 1; ///< Pixels per skeleton unit.
    std::shared_ptr<Texture> texture;
};

struct SkeletonData {
    std::string name;
    std::string skName; ///< The name that the factory knows it by.
    Dictionary<ArmatureData> armatures;
    Dictionary<AnimationData> animations;
    TextureData textureData;

    const ArmatureData* getArmatureData(const std::string& key) const { return armatures.getData(key); }
    const AnimationData* getAnimationData(const std::string& key) const { return animations.getData(key); }
};

} // namespace iron::skeleton
