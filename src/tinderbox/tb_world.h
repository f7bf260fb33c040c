#pragma once

#include "tinderbox/tb_entity.h"

#include <deque>
#include <map>

namespace iron {

/// One screen, stage or overlay. Additions and removals are queued, so that any update may ask for them.
class TBWorld : public Container {
public:
    using Entities = std::vector<Ptr<TBEntity>>;

    ~TBWorld() override;

    bool active = true;

    /// Updates once in `factor` frames, and slows the clips that are in the world now.
    void slowDown(double factor);
    void resetSpeed() { slowDown(1); }

    void engineUpdate();
    /// Applies the additions, then the removals.
    void updateLists();

    /// Ignored for an entity that has a world, also one whose removal is still queued.
    void add(Ptr<TBEntity> entity);
    void add(TBEntity& entity) { add(entity.shared<TBEntity>()); }
    /// Ignored for an entity without a world.
    void remove(TBEntity& entity, bool dispose = false);
    void remove(const Ptr<TBEntity>& entity, bool dispose = false) { remove(*entity, dispose); }
    /// Entities still queued for adding stay.
    void removeAll(bool dispose = false);
    const Entities& getType(std::string_view type) const;
    /// Type by type, in the order of their updates.
    Entities allEntities() const;
    void processRemoveList();

    virtual void begin() {}
    virtual void end() {}
    /// Once per step, after the entities.
    virtual void update() {}

    /// Lets go of every entity without running its hooks, so that those that outlive worlds stay whole.
    void dispose() override;

private:
    void processAddList();
    void forgetEntities();

    std::map<std::string, Entities, std::less<>> byType_; ///< Types update in name order.
    std::deque<Ptr<TBEntity>> addList_;
    std::deque<Ptr<TBEntity>> removeList_;
    double speed_ = 1;
    int speedCounter_ = 0;
};

} // namespace iron
