/*
 * Runs the entities of one world, filed by type and also held as children of the container. add()
 * and remove() only queue; engineUpdate() applies both queues at the start of a step, then updates
 * the entities and at last the world itself. An entity's world pointer is set as soon as it is
 * queued and cleared when it leaves, and the guards in add(), remove() and the update loop rest on
 * it.
 */
#include "tinderbox/tb_world.h"

#include "platform/runtime.h"

namespace iron {
namespace {

void setClipRates(const Container& container, double fps) {
    for (const Ptr<Node>& child : container.children()) {
        if (auto* clip = dynamic_cast<Clip*>(child.get())) {
            clip->fps = fps;
        } else if (const auto* inner = dynamic_cast<const Container*>(child.get())) {
            setClipRates(*inner, fps);
        }
    }
}

Ptr<TBEntity> takeFirst(std::deque<Ptr<TBEntity>>& queue) {
    Ptr<TBEntity> first = std::move(queue.front());
    queue.pop_front();
    return first;
}

} // namespace

TBWorld::~TBWorld() {
    forgetEntities();
}

void TBWorld::slowDown(double factor) {
    // The exchange stores the new factor and yields the old one, so setting the same factor again
    // leaves the clips alone.
    if (std::exchange(speed_, factor) != factor) {
        setClipRates(*this, kFramesPerSecond / factor);
    }
}

void TBWorld::engineUpdate() {
    // With a factor of 2 the first call counts to 1 and returns, and the second reaches 2 and runs
    // the step. A factor of 2.5 runs every third frame.
    if (++speedCounter_ < speed_) {
        return;
    }
    speedCounter_ = 0;
    updateLists();
    // A snapshot, because an entity may tear the whole world down in its update.
    for (const Ptr<TBEntity>& entity : allEntities()) {
        // An entity whose removal is merely queued still has its world and is updated once more.
        if (entity->world == this) {
            // One entity that throws in every frame must not stop the others, or the way out of the world.
            Runtime::guarded([&entity] { entity->update(); });
        }
    }
    Runtime::guarded([this] { update(); });
}

void TBWorld::updateLists() {
    processAddList();
    processRemoveList();
}

void TBWorld::add(Ptr<TBEntity> entity) {
    if (!entity->world) {
        entity->world = this;
        addList_.push_back(std::move(entity));
    }
}

void TBWorld::remove(TBEntity& entity, bool dispose) {
    if (entity.world) {
        // A later request without disposal does not cancel an earlier one with it.
        entity.isDispose |= dispose;
        removeList_.push_back(entity.shared<TBEntity>());
    }
}

void TBWorld::removeAll(bool dispose) {
    for (const Ptr<TBEntity>& entity : allEntities()) {
        remove(*entity, dispose);
    }
}

const TBWorld::Entities& TBWorld::getType(std::string_view type) const {
    static const Entities kNone;
    const auto found = byType_.find(type);
    return found == byType_.end() ? kNone : found->second;
}

TBWorld::Entities TBWorld::allEntities() const {
    Entities all;
    for (const auto& [type, entities] : byType_) {
        all.insert(all.end(), entities.begin(), entities.end());
    }
    return all;
}

void TBWorld::processAddList() {
    while (!addList_.empty()) {
        // Taken off the queue before its hook runs, so added() may queue more entities, which this
        // same loop then handles.
        const Ptr<TBEntity> entity = takeFirst(addList_);
        byType_[entity->type].push_back(entity);
        addChild(entity);
        entity->added();
    }
}

void TBWorld::processRemoveList() {
    while (!removeList_.empty()) {
        const Ptr<TBEntity> entity = takeFirst(removeList_);
        // An entity queued twice for removal is no longer a child the second time, so its hooks
        // run once.
        if (!contains(*entity)) {
            continue;
        }
        entity->removed();
        if (entity->isDispose) {
            entity->destroy();
        }
        entity->removeFromParent();
        entity->world = nullptr;
        // Searches the list of every type, so the removal does not depend on the entity's present
        // type.
        for (auto& [type, entities] : byType_) {
            std::erase(entities, entity);
        }
    }
}

void TBWorld::dispose() {
    for (const Ptr<TBEntity>& entity : allEntities()) {
        // Detached first, so that Container::dispose() no longer finds them among the children.
        removeChild(*entity);
    }
    forgetEntities();
    Container::dispose();
}

void TBWorld::forgetEntities() {
    Entities all = allEntities();
    // Queued additions already point to this world and must be released too.
    all.insert(all.end(), addList_.begin(), addList_.end());
    for (Ptr<TBEntity>& entity : all) {
        if (entity->world == this) {
            entity->world = nullptr;
        }
        keepUntilFrameEnd(std::move(entity));
    }
    byType_.clear();
    addList_.clear();
    removeList_.clear();
}

} // namespace iron
