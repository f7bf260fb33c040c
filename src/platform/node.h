#pragma once

#include "platform/geometry.h"
#include "platform/signal.h"
#include "platform/touch.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace iron {

class Container;
class Painter;

/// 0xRRGGBB.
using Color = std::uint32_t;

/// Anything in the display tree. Make nodes with `make<T>()` or `Container::add<T>()`, never on the stack.
class Node : public Owner, public std::enable_shared_from_this<Node> {
public:
    virtual ~Node() = default;

    double x = 0; ///< Where the pivot lies in the parent.
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double pivotX = 0;
    double pivotY = 0;
    double rotation = 0; ///< Radians, clockwise, like the skews.
    double skewX = 0;
    double skewY = 0;
    double alpha = 1; ///< A transparent node still takes touches; a hidden one does not.
    bool visible = true;
    bool touchable = true;
    std::string name;

    /// Every change of a touch that began on this node or inside it.
    Signal<const TouchEvent&> touched;
    /// A touch began and ended on this node without dragging a list.
    Signal<> tapped;

    void moveTo(Point position) { x = position.x, y = position.y; }
    void setScale(double scale) { scaleX = scaleY = scale; }
    /// Puts the pivot at the centre of the node's own bounds.
    void centrePivot();

    /// Bounds in the coordinates of `space` (null: the screen's pixels). They take in hidden and
    /// transparent children.
    Rect getBounds(const Node* space) const { return boundsUnder(transformTo(space)); }
    Rect getBounds(const Node& space) const { return getBounds(&space); }
    /// Bounds in the parent's coordinates.
    Rect bounds() const { return boundsUnder(transform()); }
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    /// These scale the node, and keep a mirrored one mirrored.
    virtual void setWidth(double value);
    virtual void setHeight(double value);
    void setSize(Size size) { setWidth(size.width), setHeight(size.height); }

    Matrix transform() const;
    Matrix transformTo(const Node* space) const;
    Point localToGlobal(Point local) const { return transformTo(nullptr).apply(local); }
    Point globalToLocal(Point global) const { return transformTo(nullptr).inverted().apply(global); }

    Container* parent() const { return parent_; }
    /// Whether this is `ancestor` or lies inside it at any depth.
    bool isWithin(const Node& ancestor) const;
    bool onStage() const;
    /// The node lives at least to the end of the frame, so its own handlers may call this.
    void removeFromParent(bool dispose = false);

    /// Releases the content, the listeners attached to the node and all callbacks that it owns. It may run
    /// twice, and never frees the object.
    virtual void dispose();

    /// A shared pointer to this node, as the type that the caller knows it to be. Not in a constructor.
    template <class T = Node>
    Ptr<T> shared() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

    /// The bounds of the content once `matrix` is applied to it.
    virtual Rect boundsUnder(const Matrix& matrix) const = 0;
    /// What a touch at a point in the node's own coordinates lands on.
    virtual Node* hitTest(Point local);
    virtual void draw(Painter& painter, const Matrix& toScreen, double opacity) = 0;

protected:
    friend class Stage;
    /// Runs before the `touched` listeners.
    virtual void onTouch(const TouchEvent&) {}
    /// A touch will send no more events here: its target has left the screen.
    virtual void onTouchLost() {}

private:
    friend class Container;
    Container* parent_ = nullptr;
};

/// Children are drawn first to last, and touched last to first.
class Container : public Node {
public:
    ~Container() override;

    /// Nothing outside it is drawn, touched or counted in the bounds.
    std::optional<Rect> clipRect;

    /// Takes the child from its old parent. Adding a child again raises it to the top.
    template <class T>
    Ptr<T> addChild(Ptr<T> child) {
        addChildAt(child, numChildren());
        return child;
    }
    void addChild(Node& child) { addChildAt(child.shared(), numChildren()); }
    void addChildAt(Ptr<Node> child, int index);

    /// Makes a node and adds it.
    template <class T, class... Args>
    Ptr<T> add(Args&&... args) {
        return addChild(make<T>(std::forward<Args>(args)...));
    }

    /// Does nothing for a node that is no child.
    void removeChild(Node& child, bool dispose = false);
    void removeChildren(bool dispose = false);

    const std::vector<Ptr<Node>>& children() const { return children_; }
    int numChildren() const { return static_cast<int>(children_.size()); }
    /// -1 for a node that is no child.
    int getChildIndex(const Node& child) const;
    bool contains(const Node& node) const { return node.isWithin(*this); }

    /// The first direct child of that name, or null if there is none or it is no T.
    template <class T = Node>
    Ptr<T> getChildByName(std::string_view childName) const {
        return std::dynamic_pointer_cast<T>(findChild(childName));
    }

    /// Promises that the children stay as they are, so that their bounds are worked out once and the whole
    /// is skipped when off screen. Adding or removing a child ends the promise.
    void flatten();
    void unflatten() { flatBounds_.reset(); }

    /// Disposes and removes the children too.
    void dispose() override;
    Rect boundsUnder(const Matrix& matrix) const override;
    Node* hitTest(Point local) override;
    void draw(Painter& painter, const Matrix& toScreen, double opacity) override;

private:
    Ptr<Node> findChild(std::string_view childName) const;

    std::vector<Ptr<Node>> children_;
    std::optional<Rect> flatBounds_;
};

} // namespace iron
