/*
 * Turns the bytes of a skeleton file into records of armatures, animations and atlas pictures.
 * generateSkeletonData has extractXML take the compressed description off the end, which leaves
 * the image alone in the view, then parses the text and decodes the image at the density given
 * there. The generate functions each read one element, the outer ones calling the inner ones for
 * its children. Structure that playback could not handle, such as a bone without key frames or a
 * loop of parents, ends in InvalidSkeleton, while many a bad number falls back to a default.
 */
#include "skeleton/skeleton_reader.h"

#include "platform/numbers.h"
#include "platform/texture.h"
#include "wire/compression.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace iron::skeleton {
namespace {

using Element = pugi::xml_node;

constexpr std::size_t kLengthBytes = 4;
/// A hero's description is about a megabyte.
constexpr std::size_t kMaxXmlBytes = 32 << 20;
// The longest chain of ancestors a bone may have; a loop of parents is caught by running past it.
constexpr int kMaxBoneDepth = 256;
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

/// 0 when absent or empty, NaN when the text is no finite number.
double real(Element element, const char* attribute) {
    // pugixml gives an empty string for a missing attribute, from which strtod makes 0 with the
    // end at the terminator. "12px" stops at the p and becomes NaN.
    const char* text = element.attribute(attribute).value();
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    return *end == '\0' && std::isfinite(value) ? value : std::nan("");
}

int whole(Element element, const char* attribute) {
    return toInt(real(element, attribute));
}

// A written 0 counts as absent too, so a scale of 0 comes out as 1.
double realOr(double fallback, Element element, const char* attribute) {
    const double value = real(element, attribute);
    return value == 0 || std::isnan(value) ? fallback : value;
}

std::string text(Element element, const char* attribute) {
    return element.attribute(attribute).value();
}

void readPlace(Element element, Transform& place) {
    place.x = realOr(0, element, "x");
    place.y = realOr(0, element, "y");
    place.skewX = realOr(0, element, "kX") * kRadiansPerDegree;
    place.skewY = realOr(0, element, "kY") * kRadiansPerDegree;
    place.z = whole(element, "z");
}

// Runs once all bones are in, so a child may stand before its parent in the file. Each walk
// towards the root throws at an unknown parent or at the 257th step, which a loop is bound to
// reach.
void checkParents(const ArmatureData& armature) {
    for (const auto& [name, bone] : armature.datas) {
        const BoneData* ancestor = &bone;
        for (int depth = 0; !ancestor->parent.empty(); ++depth) {
            ancestor = armature.getData(ancestor->parent);
            if (!ancestor || depth == kMaxBoneDepth)
                throw InvalidSkeleton();
        }
    }
}

ArmatureData generateArmatureData(Element element) {
    ArmatureData armature;
    armature.name = text(element, "name");
    for (const Element child : element.children("b")) {
        BoneData bone;
        readPlace(child, bone);
        bone.name = text(child, "name");
        bone.parent = text(child, "parent");
        bone.image = text(child, "img");
        bone.isArmature = whole(child, "isArmature") != 0;
        armature.addData(std::move(bone));
    }
    checkParents(armature);
    return armature;
}

FrameData generateFrameData(Element element) {
    FrameData frame;
    readPlace(element, frame);
    frame.scaleX = realOr(1, element, "cX");
    frame.scaleY = realOr(1, element, "cY");
    frame.tweenRotate = whole(element, "twR");
    // At least 1, because Tween divides by a key's duration and its search moves on by it.
    frame.duration = std::max(1, whole(element, "dr"));
    // Absent gives 0, in itself an even blend, while text that is no number gives NaN, which Tween
    // takes as no blend.
    frame.tweenEasing = real(element, "twE");
    frame.hide = whole(element, "hide") != 0;
    frame.isArmature = whole(element, "isArmature") != 0;
    frame.image = text(element, "img");
    frame.movement = text(element, "mov");
    frame.event = text(element, "evt");
    frame.sound = text(element, "sd");
    frame.soundEffect = text(element, "sdE");
    return frame;
}

MovementBoneData generateMovementBoneData(Element element) {
    MovementBoneData bone;
    bone.name = text(element, "name");
    const double scale = real(element, "sc");
    bone.scale = scale > 0 ? scale : 1;
    // Brings the delay above -1 and up to 0: 0.25 and 1.25 both become -0.75, and -0.25 stays.
    // Tween enters a loop at 1 - delay, which is then at least 1 and below 2.
    const double delay = std::fmod(realOr(0, element, "dl"), 1);
    bone.delay = delay > 0 ? delay - 1 : delay;
    for (const Element child : element.children("f"))
        bone.duration += bone.frames.emplace_back(generateFrameData(child)).duration;
    // Tween takes the first key without asking and wraps its index by the number of keys.
    if (bone.frames.empty())
        throw InvalidSkeleton();
    return bone;
}

MovementData generateMovementData(Element element) {
    MovementData movement;
    movement.name = text(element, "name");
    movement.duration = std::max(1, whole(element, "dr"));
    movement.durationTo = std::max(0, whole(element, "to"));
    movement.durationTween = std::max(0, whole(element, "drTW"));
    movement.loop = whole(element, "lp") != 0;
    // A missing attribute must not become the 0 that real returns, since 0 is an easing of its
    // own.
    movement.tweenEasing = element.attribute("twE") ? real(element, "twE") : kNoEasing;
    for (const Element child : element.children("b"))
        movement.addData(generateMovementBoneData(child));
    return movement;
}

AnimationData generateAnimationData(Element element) {
    AnimationData animation;
    animation.name = text(element, "name");
    for (const Element child : element.children("mov"))
        animation.addData(generateMovementData(child));
    return animation;
}

TextureData generateTextureData(Element element) {
    TextureData atlas;
    atlas.name = text(element, "name");
    atlas.density = realOr(1, element, "density");
    // A missing TextureAtlas arrives as a null node, whose density would read as 1.
    if (!element || atlas.density < 0)
        throw InvalidSkeleton();
    for (const Element child : element.children("SubTexture")) {
        // Of two pictures with one name, the first counts.
        atlas.datas.try_emplace(text(child, "name"),
                                SubTextureData{text(child, "name"), whole(child, "x"), whole(child, "y"),
                                               whole(child, "width"), whole(child, "height"),
                                               whole(child, "pX"), whole(child, "pY")});
    }
    return atlas;
}

} // namespace

std::string extractXML(std::string_view& bytes) {
    if (bytes.size() < kLengthBytes)
        throw InvalidSkeleton();
    const std::size_t end = bytes.size() - kLengthBytes;
    std::size_t length = 0;
    // The first byte ends up highest: 00 00 01 02 gives 258.
    for (const char byte : bytes.substr(end))
        length = length << 8 | static_cast<unsigned char>(byte);
    // Must come before the subtraction below, which would wrap round for a length beyond the bytes
    // in front of it.
    if (length > end)
        throw InvalidSkeleton();

    auto xml = wire::decompressed(std::string(bytes.substr(end - length, length)), kMaxXmlBytes);
    if (!xml)
        throw InvalidSkeleton();
    // Cut only now, so that the failures above leave the caller's view as it was.
    bytes = bytes.substr(0, end - length);
    return std::move(*xml);
}

SkeletonData parseSkeletonData(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8))
        throw InvalidSkeleton();
    const Element root = document.document_element();

    SkeletonData data;
    data.name = text(root, "name");
    data.textureData = generateTextureData(root.child("TextureAtlas"));
    for (const Element group : root.children("armatures")) {
        for (const Element armature : group.children("armature"))
            data.armatures.addData(generateArmatureData(armature));
    }
    for (const Element group : root.children("animations")) {
        for (const Element animation : group.children("animation"))
            data.animations.addData(generateAnimationData(animation));
    }
    return data;
}

SkeletonData generateSkeletonData(std::string_view bytes) {
    SkeletonData data = parseSkeletonData(extractXML(bytes));
    data.textureData.texture = Texture::decode(bytes, data.textureData.density);
    if (!data.textureData.texture)
        throw InvalidSkeleton();
    return data;
}

} // namespace iron::skeleton
