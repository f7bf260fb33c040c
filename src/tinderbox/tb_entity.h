#pragma once

#include "platform/display.h"

namespace iron {

class TBWorld;

/// Anything placed in a world: a hero, a foe, an item, a panel, a ground block.
class TBEntity : public Container {
public:
    /// Set from the request to add it until its removal has been applied.
    TBWorld* world = nullptr;
    /// The group that the world files it under. It must not change while in a world.
    std::string type = "null";
    std::optional<Rect> hitBounds;
    /// A removal has asked for disposal; every later removal then destroys it too.
    bool isDispose = false;

    /// Whether the bounds of `ownPart`, or of this whole entity, overlap those of the other's part of that
    /// name, or of the whole other if it shows no such part. Entities outside a world are never hit.
    bool collideWith(TBEntity& other, const Node* ownPart = nullptr, std::string_view otherPartName = {});
    /// Every entity of a type that this one overlaps, in the order in which they were added.
    std::vector<Ptr<TBEntity>> collideAll(std::string_view otherType, const Node* ownPart = nullptr,
                                          std::string_view otherPartName = {});
    /// The first of those, or null.
    TBEntity* collide(std::string_view otherType, const Node* ownPart = nullptr,
                      std::string_view otherPartName = {});

    Rect getRect(double atX, double atY) const;
    void showHitBox() {}
    void setHitWidth(double value);
    void setHitHeight(double value);

    /// The box that others test by name: "collipse" of a hero, "hitimage" of a foe.
    virtual const Node* part(std::string_view /*partName*/) const { return nullptr; }

    virtual void update() {}
    virtual void added() {}
    virtual void removed() {}
    /// Runs on a removal with disposal. An entity that outlives worlds overrides it to do nothing.
    virtual void destroy() { dispose(); }
};

} // namespace iron
