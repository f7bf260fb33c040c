/*
 * The scene tree: placing, measuring, hit testing and drawing of nodes. A container shares
 * ownership of its children, and each child points back with a plain pointer that the container
 * must clear. Drawing and measuring go down the tree by chaining each child's transform with the
 * outer matrix, while hit testing takes the point down through the inverses. Removed children are
 * kept until the frame ends, since their own code may be running.
 */
#include "platform/node.h"

#include "platform/painter.h"
#include "platform/stage.h"

#include <ranges>
#include <stdexcept>

namespace iron {
namespace {

/// The scale that makes something `wanted` long, which is `natural` long at scale 1.
double scaleFor(double wanted, double natural, double oldScale) {
    // Something without length cannot be stretched, so it gets scale 1. The sign survives: 50
    // wanted of 100 at an old scale of -2 gives -0.5.
    const double scale = natural == 0 ? 1 : wanted / natural;
    return oldScale < 0 ? -scale : scale;
}

} // namespace

void Node::centrePivot() {
    const Point centre = boundsUnder({}).centre();
    pivotX = centre.x;
    pivotY = centre.y;
}

void Node::setWidth(double value) {
    // The scale is set to 1 first, so that the width measured next is the natural one.
    const double oldScale = std::exchange(scaleX, 1);
    scaleX = scaleFor(value, width(), oldScale);
}

void Node::setHeight(double value) {
    const double oldScale = std::exchange(scaleY, 1);
    scaleY = scaleFor(value, height(), oldScale);
}

Matrix Node::transform() const {
    Matrix matrix{.a = scaleX, .d = scaleY};
    if (rotation != 0 || skewX != 0 || skewY != 0) {
        matrix = {scaleX * std::cos(rotation + skewY), scaleX * std::sin(rotation + skewY),
                  -scaleY * std::sin(rotation + skewX), scaleY * std::cos(rotation + skewX)};
    }
    // The pivot lands on (x, y): with `pivotX` 10, `scaleX` 2 and x 100, `tx` is 80, and 2 * 10 +
    // 80 is 100 again.
    const Point pivot = matrix.apply(Point{pivotX, pivotY});
    matrix.tx = x - pivot.x;
    matrix.ty = y - pivot.y;
    return matrix;
}

Matrix Node::transformTo(const Node* space) const {
    // Only up to the nearest common ancestor, so that the screen's scale adds no rounding to a hit box.
    Matrix matrix;
    const Node* common = this;
    // Climbs to the first node that also holds `space`. A null `space` matches none, so the climb
    // goes past the root.
    for (; common && !(space && space->isWithin(*common)); common = common->parent_) {
        matrix = matrix.then(common->transform());
    }
    // If `space` lies in another branch, the way down to it is the inverse of its own way up.
    return space == common ? matrix : matrix.then(space->transformTo(common).inverted());
}

// A node counts as within itself, which `transformTo` and `addChildAt` rely on.
bool Node::isWithin(const Node& ancestor) const {
    const Node* node = this;
    while (node && node != &ancestor) {
        node = node->parent_;
    }
    return node != nullptr;
}

bool Node::onStage() const {
    return isWithin(Stage::get());
}

void Node::removeFromParent(bool dispose) {
    if (parent_) {
        // The parent may hold the last reference; `removeChild` keeps the node alive until the
        // frame ends, so disposing of it below still works.
        parent_->removeChild(*this);
    }
    if (dispose) {
        this->dispose();
    }
}

void Node::dispose() {
    touched.clear();
    tapped.clear();
    cancelCallbacks();
}

Node* Node::hitTest(Point local) {
    return boundsUnder({}).contains(local) ? this : nullptr;
}

Container::~Container() {
    // Children may outlive the container through other references and must not point to it then.
    for (const Ptr<Node>& child : children_) {
        child->parent_ = nullptr;
    }
}

void Container::addChildAt(Ptr<Node> child, int index) {
    if (!child || isWithin(*child)) {
        throw std::invalid_argument("a container cannot hold nothing, or itself");
    }
    // Comes before the index is clamped, because a child moved within the same container shortens
    // the list: of three children, index 9 becomes 2.
    child->removeFromParent();
    child->parent_ = this;
    children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), std::move(child));
    unflatten();
}

void Container::removeChild(Node& child, bool dispose) {
    if (child.parent_ != this) {
        return;
    }
    const auto place = children_.begin() + getChildIndex(child);
    keepUntilFrameEnd(std::move(*place));
    children_.erase(place);
    child.parent_ = nullptr;
    unflatten();
    if (dispose) {
        child.dispose();
    }
}

void Container::removeChildren(bool dispose) {
    while (!children_.empty()) {
        // Looks up the last child anew each time, as disposing of one may change the list.
        removeChild(*children_.back(), dispose);
    }
}

int Container::getChildIndex(const Node& child) const {
    const auto found = std::ranges::find(children_, &child, &Ptr<Node>::get);
    return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

Ptr<Node> Container::findChild(std::string_view childName) const {
    const auto found = std::ranges::find(children_, childName, &Node::name);
    return found == children_.end() ? nullptr : *found;
}

void Container::flatten() {
    // Otherwise `boundsUnder` would answer with the old flat bounds.
    unflatten();
    flatBounds_ = boundsUnder({});
}

void Container::dispose() {
    removeChildren(true);
    Node::dispose();
}

Rect Container::boundsUnder(const Matrix& matrix) const {
    if (flatBounds_) {
        return matrix.apply(*flatBounds_);
    }
    // Starts without a rectangle rather than an empty one, which would pull the union to the
    // origin.
    std::optional<Rect> all;
    for (const Ptr<Node>& child : children_) {
        const Rect own = child->boundsUnder(child->transform().then(matrix));
        all = all ? all->united(own) : own;
    }
    if (!all) {
        return matrix.apply(Rect{});
    }
    return clipRect ? all->intersection(matrix.apply(*clipRect)) : *all;
}

Node* Container::hitTest(Point local) {
    if (clipRect && !clipRect->contains(local)) {
        return nullptr;
    }
    // Children drawn later lie on top, so they are asked first.
    for (const Ptr<Node>& child : children_ | std::views::reverse) {
        // A zero scale has no inverse to bring the point into the child's space.
        if (!child->visible || !child->touchable || child->scaleX == 0 || child->scaleY == 0) {
            continue;
        }
        if (Node* hit = child->hitTest(child->transform().inverted().apply(local))) {
            return hit;
        }
    }
    return nullptr;
}

void Container::draw(Painter& painter, const Matrix& toScreen, double opacity) {
    if (flatBounds_ && !painter.shows(toScreen.apply(*flatBounds_))) {
        return;
    }
    if (clipRect) {
        painter.pushClip(toScreen.apply(*clipRect));
    }
    for (const Ptr<Node>& child : children_) {
        if (child->visible && child->alpha > 0) {
            // Opacity multiplies down the tree: 0.5 within 0.5 draws at 0.25. Alpha above 1 counts
            // as 1.
            child->draw(painter, child->transform().then(toScreen), opacity * std::min(child->alpha, 1.0));
        }
    }
    if (clipRect) {
        painter.popClip();
    }
}

} // namespace iron
