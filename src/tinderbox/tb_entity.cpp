/*
 * Tests entities for overlap by comparing bounding rectangles in the engine's coordinates. The
 * collision methods all go through overlaps, which turns down entities without a world or a
 * parent. collide is collideAll cut to its first hit, and so costs as much.
 */
#include "tinderbox/tb_entity.h"

#include "tinderbox/tb.h"
#include "tinderbox/tb_engine.h"

namespace iron {
namespace {

/// Design units after the world's scroll; an entity off the screen has the coordinates of its own tree.
Rect boundsInRoot(const Node& node) {
    return node.getBounds(TB::engine && node.isWithin(*TB::engine) ? TB::engine : nullptr);
}

bool overlaps(const Rect& own, const TBEntity& other, std::string_view partName) {
    if (!other.world || !other.parent()) {
        return false;
    }
    // A part that is unknown or has no parent is replaced by the whole entity.
    const Node* part = partName.empty() ? nullptr : other.part(partName);
    return own.intersects(boundsInRoot(part && part->parent() ? *part : other));
}

} // namespace

bool TBEntity::collideWith(TBEntity& other, const Node* ownPart, std::string_view otherPartName) {
    return overlaps(boundsInRoot(ownPart ? *ownPart : *this), other, otherPartName);
}

std::vector<Ptr<TBEntity>> TBEntity::collideAll(std::string_view otherType, const Node* ownPart,
                                                std::string_view otherPartName) {
    std::vector<Ptr<TBEntity>> hits;
    if (!world || world->getType(otherType).empty()) {
        return hits;
    }
    // Measured once for all candidates. The entity itself is not left out when it asks for its own
    // type.
    const Rect own = boundsInRoot(ownPart ? *ownPart : *this);
    std::ranges::copy_if(world->getType(otherType), std::back_inserter(hits),
                         [&](const Ptr<TBEntity>& other) { return overlaps(own, *other, otherPartName); });
    return hits;
}

TBEntity* TBEntity::collide(std::string_view otherType, const Node* ownPart, std::string_view otherPartName) {
    const auto hits = collideAll(otherType, ownPart, otherPartName);
    return hits.empty() ? nullptr : hits.front().get();
}

Rect TBEntity::getRect(double atX, double atY) const {
    // Only the size is taken from here; the position comes from the arguments and the pivot, so
    // the x and y of hitBounds have no effect.
    const Rect size = hitBounds.value_or(getBounds(this));
    return {atX - pivotX, atY - pivotY, size.width, size.height};
}

void TBEntity::setHitWidth(double value) {
    // Starts from the present size so that the height is kept. From then on the stored size counts
    // in getRect, even if the drawn bounds change.
    hitBounds = getRect(x, y);
    hitBounds->width = value;
}

void TBEntity::setHitHeight(double value) {
    hitBounds = getRect(x, y);
    hitBounds->height = value;
}

} // namespace iron
