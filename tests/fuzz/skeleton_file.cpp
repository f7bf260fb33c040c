// A hero's skeleton file: the atlas image, the zlib-packed description and its length. Any file is refused
// as invalid or builds armatures that play every movement.

#include "fuzz/target.h"
#include "skeleton/gpu_factory.h"
#include "skeleton/skeleton_reader.h"
#include "wire/base64.h"
#include "wire/compression.h"

#include <fmt/format.h>

namespace iron::fuzz {
namespace {

using namespace skeleton;

constexpr int kFramesPerMovement = 40;

/// Eight by eight clear pixels.
const std::string& smallPng() {
    static const std::string png =
        *wire::Base64::decode("iVBORw0KGgoAAAANSUhEUgAAAAgAAAAICAYAAADED76LAAAADUlEQV"
                              "R4nGNgGAUgAAABCAABgukLHQAAAABJRU5ErkJggg==");
    return png;
}

void playEverything(SkeletonData data) {
    GpuFactory factory;
    const auto shared = std::make_shared<const SkeletonData>(std::move(data));
    for (const auto& [name, bones] : shared->armatures.datas) {
        factory.setSkeletonData(*shared, name);
    }
    for (const auto& [name, bones] : shared->armatures.datas) {
        const Ptr<Armature> armature = factory.buildArmature(name);
        if (!armature) {
            continue;
        }
        if (const AnimationData* movements = shared->getAnimationData(name)) {
            for (const auto& [movement, ignored] : movements->datas) {
                armature->animation.play(movement);
                for (int frame = 0; frame < kFramesPerMovement; ++frame) {
                    armature->update();
                }
            }
        }
        armature->dispose();
    }
}

/// A whole file, or a description alone when the bytes begin as XML: few mutations of a packed one unpack.
bool readSkeleton(std::string_view bytes) {
    SkeletonData data;
    try {
        if (bytes.starts_with('<')) {
            data = parseSkeletonData(bytes);
            data.textureData.texture = Texture::decode(smallPng(), data.textureData.density);
        } else {
            data = generateSkeletonData(bytes);
        }
    } catch (const InvalidSkeleton&) {
        return false;
    }
    playEverything(std::move(data));
    return true;
}

std::string fileOf(const std::string& xml) {
    const std::string packed = wire::compressed(xml);
    std::string file = smallPng() + packed;
    for (const int shift : {24, 16, 8, 0}) {
        file += static_cast<char>(packed.size() >> shift);
    }
    return file;
}

/// Descriptions as the baker writes them: bones in a tree, one of them another armature, and movements with
/// tweens, easing, hidden frames and events.
std::vector<std::string> seeds() {
    const std::string atlas = R"(<TextureAtlas name="a" density="2">
        <SubTexture name="one" x="0" y="0" width="8" height="4" pX="2" pY="4"/>
        <SubTexture name="two" x="0" y="4" width="4" height="4"/></TextureAtlas>)";
    const std::string hero = fmt::format(
        R"(<skeleton name="hero"><armatures>
        <armature name="hero"><b name="body" x="1" y="2" z="0" img="one"/><b name="arm" parent="body" x="3" kX="30" z="2" img="two"/>
          <b name="cape" parent="body" z="1" img="flag" isArmature="1"/></armature>
        <armature name="flag"><b name="cloth" img="one"/></armature></armatures>
        <animations><animation name="hero">
          <mov name="run" dr="8" to="2" drTW="8" lp="1" twE="0"><b name="body"><f dr="4" x="2"/><f dr="4" x="-2" twE="1"/></b>
            <b name="arm" sc="0.5" dl="0.25"><f dr="2" kX="10" evt="swing"/><f dr="6" kY="-20" hide="1"/></b></mov>
          <mov name="hit" dr="3" to="0" lp="0"><b name="arm"><f dr="3" img="two" sd="hit" z="4"/></b></mov>
        </animation><animation name="flag"><mov name="flag" dr="4" lp="1"><b name="cloth"><f dr="4" cX="2" cY="0.5"/></b></mov></animation>
        </animations>{}</skeleton>)",
        atlas);
    const std::string plain = fmt::format(
        R"(<skeleton name="s"><armatures><armature name="s"><b name="b" img="one"/></armature></armatures>
        <animations><animation name="s"><mov name="m" dr="2"><b name="b"><f dr="2"/></b></mov></animation></animations>{}</skeleton>)",
        atlas);
    return {fileOf(hero), fileOf(plain), hero};
}

} // namespace
} // namespace iron::fuzz

IRON_FUZZ_TARGET("skeleton_file", iron::fuzz::readSkeleton, iron::fuzz::seeds)
