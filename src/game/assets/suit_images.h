#pragma once

#include "platform/display.h"

#include <map>
#include <stdexcept>
#include <string>

namespace pugi {
class xml_node;
}

namespace iron {

namespace skeleton {
class Armature;
}

/// The look numbers that a hero shows; 1 is the look of an empty slot. A costume that is not hidden
/// gives its number to hat, coat and shoes alike.
struct Outfit {
    int weapon = 1;
    int hat = 1;
    int coat = 1;
    int shoes = 1;
};

/// Every look of every costume part of one hero, by keys such as "刘备_上衣3".
class SuitImages {
public:
    /// Adds the entries of a layout. Looks count from 1 along each unbroken run of one part.
    void cut(const Ptr<Texture>& sheet, const pugi::xml_node& layout);
    void clear() { looks_.clear(); }

    /// A new image for every call, so that several armatures can wear one look; none for an unknown key.
    Ptr<Image> image(const std::string& key) const;

    /// Puts the outfit on the costume bones of a hero's armature. It stays on through every movement.
    void dress(skeleton::Armature& armature, const Outfit& outfit) const;

private:
    struct Look {
        Ptr<Texture> sheet;
        Rect region;
        Point pivot;
    };

    std::map<std::string, Look> looks_;
};

struct MissingSuit : std::invalid_argument {
    MissingSuit() : std::invalid_argument("ArgumentError: Error #0250: 老大你的参数错啦") {}
};

/// The suit images of the player's hero and of the arena's opponent.
struct CacherBitmapDataForClothes {
    static inline SuitImages Clothes;
    static inline SuitImages ClothesAi;

    /// Builds `Clothes` for Consts::role from the loaded hero folder. Throws MissingSuit.
    static void CacherSprite();
    /// Builds `ClothesAi` for an opponent of that role. Throws MissingSuit.
    static void aiClothes(int role);

    static void allDispose() { Clothes.clear(); }
    static void disposeAI() { ClothesAi.clear(); }
};

} // namespace iron
