/*
 * Writes a hero out as a skeleton file and as a suit sheet with its layout. skeletonFile draws
 * each picture that the stance and moves use, packs them on one page, and describes bones,
 * movements and places on the page in XML. Joints are stored relative to their parents, and the
 * keys of a movement relative to the stance, so localJoint serves both. suitFiles packs the suit
 * bones in all their looks by the same route.
 */
#include "bake/hero/skeleton_file.h"

#include "bake/atlas.h"
#include "bake/parallel.h"
#include "wire/compression.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace iron::bake {
namespace {

/// Every frame is a key, this many authoring frames after the last. The player shows a key's picture only
/// once it is past that key, so all keys but the first stand one authoring frame early.
constexpr int kTicksPerFrame = 100;
// An extra bone, placed after all the hero's own, whose clear picture has the size of the body
// box.
constexpr std::string_view kBodyBone = "collipse";

struct NamedPiece {
    std::string name;
    Piece piece;
};

struct Sheet {
    std::string png, entries;
    int width = 0, height = 0;
};

// The pivot text is the front part of two attribute names: "p" gives pX and pY, "pivot" gives
// pivotX and pivotY.
Sheet packSheet(const std::vector<NamedPiece>& pieces, std::string_view pivot) {
    std::vector<Sprite> sprites;
    sprites.reserve(pieces.size());
    for (const NamedPiece& named : pieces) {
        sprites.push_back(named.piece.sprite);
    }
    const Packing packing = pack(sprites);
    if (packing.pages.size() != 1) {
        throw BakeError("a hero's pictures must fit on one page");
    }
    Sheet sheet{encodePng(packing.pages[0]), "", packing.pages[0].width, packing.pages[0].height};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const PixelRect& area = packing.places[i].area;
        sheet.entries += fmt::format(R"(<SubTexture name="{0}" x="{1}" y="{2}" width="{3}" height="{4}" )"
                                     R"({5}X="{6}" {5}Y="{7}"/>)"
                                     "\n",
                                     pieces[i].name, area.x, area.y, area.width, area.height, pivot,
                                     pieces[i].piece.pivotX, pieces[i].piece.pivotY);
    }
    return sheet;
}

std::vector<NamedPiece> drawPictures(const Hero& hero, const Cache& cache) {
    std::map<std::string, std::pair<std::size_t, const Hero::State*>> used;
    const auto note = [&](const Hero::Frame& frame) {
        for (std::size_t bone = 0; bone < frame.size(); ++bone) {
            // The first state seen with a name stands for all others with it. The pointer leads
            // into the hero's own frames, which outlive this map.
            used.try_emplace(hero.pictureName(bone, frame[bone]), bone, &frame[bone]);
        }
    };
    note(hero.stance);
    for (const Hero::Move& move : hero.moves) {
        std::ranges::for_each(move.frames, note);
    }

    std::vector<NamedPiece> pieces(used.size());
    // The vector has its full size beforehand and each call writes only its own element, so the
    // order in which the calls finish does not matter.
    parallelFor(pieces.size(), [&](std::size_t i) {
        const auto& [name, use] = *std::next(used.begin(), i);
        pieces[i] = {name, hero.draw(use.first, *use.second, 0, &cache)};
    });
    const Bitmap clearBox(toPixels(hero.box[2], hero.density), toPixels(hero.box[3], hero.density));
    // Its pivot stays 0,0, so the box's top left corner sits on the joint, where armatureXml puts
    // it.
    pieces.push_back({std::string(kBodyBone), {{clearBox}}});
    return pieces;
}

/// A bone's joint as the file has it: in skeleton units, and relative to its parent.
Joint localJoint(const Hero& hero, const Hero::Frame& frame, std::size_t bone) {
    Joint local = frame[bone].joint;
    if (const auto parent = hero.bones[bone].parent) {
        const Joint& base = frame[*parent].joint;
        // Turning back by the parent's angle gives the offset along the parent's own axes. With
        // the parent at 100,0 turned 90 degrees, a bone at 100,40 and density 2, the offset 0,40
        // becomes 40,0 and then 20,0.
        local.at = (local.at - base.at) * turn(-base.angle) / hero.density;
        local.angle -= base.angle;
        local.skew -= base.skew;
    } else {
        // A bone without a parent is measured from the origin of the skeleton's units, while the
        // hero's 0,0 is the middle of the box's floor: a box of 0 0 40 80 adds 20,80.
        local.at = local.at / hero.density + Spot(hero.box[0] + hero.box[2] / 2, hero.box[1] + hero.box[3]);
    }
    return local;
}

std::string attribute(std::string_view name, double value, double omitted = 0) {
    // Rounding comes before the comparison, so an offset of 0.004 is left out just like 0.
    const double rounded = std::round(value * 100) / 100;
    return rounded == omitted ? "" : fmt::format(R"( {}="{}")", name, rounded);
}

std::string placeAttributes(const Joint& joint) {
    return attribute("x", joint.at.real()) + attribute("y", joint.at.imag()) +
           attribute("kX", joint.angle + joint.skew) + attribute("kY", joint.angle);
}

// The stance's scale is not written here; keyAttributes gives scales in full for that reason,
// while places and angles are differences from the stance.
std::string armatureXml(const Hero& hero) {
    std::string xml;
    for (std::size_t i = 0; i < hero.bones.size(); ++i) {
        const Hero::Bone& bone = hero.bones[i];
        xml += fmt::format(R"(<b name="{}" parent="{}" z="{}" img="{}"{}/>)", bone.name,
                           bone.parent ? hero.bones[*bone.parent].name : "", i,
                           hero.pictureName(i, hero.stance[i]),
                           placeAttributes(localJoint(hero, hero.stance, i)));
    }
    return xml + fmt::format(R"(<b name="{0}" z="{1}" img="{0}" x="{2}" y="{3}"/>)", kBodyBone,
                             hero.bones.size(), hero.box[0], hero.box[1]);
}

std::string keyAttributes(const Hero& hero, const Hero::Frame& frame, std::size_t bone) {
    const Joint rest = localJoint(hero, hero.stance, bone);
    Joint offset = localJoint(hero, frame, bone);
    offset.at -= rest.at;
    offset.angle -= rest.angle;
    offset.skew -= rest.skew;
    return fmt::format(R"( z="{}" img="{}"{}{}{})", bone, hero.pictureName(bone, frame[bone]),
                       placeAttributes(offset), attribute("cX", offset.scaleX, 1),
                       attribute("cY", offset.scaleY, 1));
}

std::string keysXml(const Hero& hero, const Hero::Move& move, std::size_t bone) {
    std::vector<std::string> keys;
    keys.reserve(move.frames.size());
    for (const Hero::Frame& frame : move.frames) {
        keys.push_back(keyAttributes(hero, frame, bone));
    }
    // A bone that never changes needs one key without a duration. A move has at least two frames,
    // so there is a first key to compare with.
    if (std::ranges::count(keys, keys.front()) == std::ssize(keys)) {
        return fmt::format("<f{}/>", keys.front());
    }
    // Frames 0, 1 and 2 start at ticks 0, 99 and 199. Asked for the frame after the last, it gives
    // the end: 1000 for a repeating move of length 10, and 1001 for one that ends, whose closing
    // key at 999 thus lasts 2 ticks.
    const auto tickOf = [&](std::size_t frame) {
        if (frame == keys.size()) {
            return move.length * kTicksPerFrame + !move.repeats;
        }
        return std::max(0, static_cast<int>(frame) * kTicksPerFrame - 1);
    };
    std::string xml;
    for (std::size_t first = 0, next = 1; first < keys.size(); first = next++) {
        // Of a run of equal keys only the first and the last are needed.
        while (next + 1 < keys.size() && keys[next] == keys[first] && keys[next + 1] == keys[first]) {
            ++next;
        }
        xml += fmt::format(R"(<f dr="{}"{}/>)", tickOf(next) - tickOf(first), keys[first]);
    }
    return xml;
}

std::string movementXml(const Hero& hero, const Hero::Move& move) {
    // dr is the length in ticks and drTW the same in frames.
    std::string xml = fmt::format(R"(<mov name="{}" dr="{}" to="{}" drTW="{}" lp="{:d}">)", move.name,
                                  move.length * kTicksPerFrame, move.to, move.length, move.repeats);
    for (std::size_t bone = 0; bone < hero.bones.size(); ++bone) {
        xml += fmt::format(R"(<b name="{}">{}</b>)", hero.bones[bone].name, keysXml(hero, move, bone));
    }
    return xml +
           fmt::format(R"(<b name="{0}"><f z="{1}" img="{0}"/></b></mov>)", kBodyBone, hero.bones.size());
}

} // namespace

std::string skeletonFile(const Hero& hero, const Cache& cache) {
    const Sheet atlas = packSheet(drawPictures(hero, cache), "p");
    std::string movements;
    for (const Hero::Move& move : hero.moves) {
        movements += movementXml(hero, move);
    }
    const std::string packed = wire::compressed(fmt::format(
        R"(<skeleton name="{0}"><armatures><armature name="{0}">{1}</armature></armatures>)"
        R"(<animations><animation name="{0}">{2}</animation></animations>)"
        R"(<TextureAtlas name="{0}" width="{3}" height="{4}" density="{5}">{6}</TextureAtlas></skeleton>)",
        hero.name, armatureXml(hero), movements, atlas.width, atlas.height, hero.density, atlas.entries));
    std::string file = atlas.png + packed;
    // The size of the packed part closes the file, highest byte first, so a reader can count back
    // from the end to where the picture stops: 0x1234 is written as 00 00 12 34.
    for (const int shift : {24, 16, 8, 0}) {
        file += static_cast<char>(packed.size() >> shift);
    }
    return file;
}

Outputs suitFiles(const Hero& hero, const std::string& stem, const Cache& cache) {
    std::vector<std::pair<std::size_t, std::size_t>> wanted;
    for (std::size_t bone = 0; bone < hero.bones.size(); ++bone) {
        // Bones that wear no suit also have a look count of 1, so the empty part name has to rule
        // them out.
        for (std::size_t look = 0; look < hero.bones[bone].looks && !hero.bones[bone].suitPart.empty();
             ++look) {
            wanted.emplace_back(bone, look);
        }
    }
    std::vector<NamedPiece> pieces(wanted.size());
    parallelFor(pieces.size(), [&](std::size_t i) {
        const auto [bone, look] = wanted[i];
        // Looks are numbered from 1 with four digits, so look 0 of part "Arm" on a hero "knight"
        // is "knight_Arm0001". The stance is enough to draw from, as a suit bone keeps one
        // picture.
        pieces[i] = {fmt::format("{}_{}{:04}", hero.name, hero.bones[bone].suitPart, look + 1),
                     hero.draw(bone, hero.stance[bone], look, &cache)};
    });
    const Sheet sheet = packSheet(pieces, "pivot");
    return {{pngPath(stem, hero.density), sheet.png},
            {stem + "xml.xml", "<suit>\n" + sheet.entries + "</suit>\n"}};
}

} // namespace iron::bake
