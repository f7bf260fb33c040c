/*
 * Takes in touches, keys and text and hands them to the nodes concerned. sendTouch() keeps a
 * record of each finger from Began to Ended; the node hit at the start stays its target wherever
 * the finger goes, and dispatch() carries each event from there up through the parents. If the
 * target has gone or left the stage, reportLost() ends the touch instead. Key presses and text go
 * to the text input that focus() accepts; without one, presses go out through keyDown and text is
 * dropped.
 */
#include "platform/stage.h"

#include "platform/text_input.h"

namespace iron {
namespace {

/// A node and its parents, held so that no handler can free one under the others.
std::vector<Ptr<Node>> chainFrom(const Ptr<Node>& target) {
    std::vector<Ptr<Node>> chain;
    for (Node* node = target.get(); node; node = node->parent()) {
        chain.push_back(node->shared());
    }
    return chain;
}

} // namespace

Stage& Stage::get() {
    struct Root {
        Ptr<Stage> stage = make<Stage>();
    };
    return *lastingState<Root>().stage;
}

void Stage::sendTouch(int id, TouchPhase phase, Point global) {
    auto current = std::ranges::find(touches_, id, &Touch::id);
    if (phase == TouchPhase::Began && current == touches_.end()) {
        Node* hit = hitTest(global);
        // Where nothing is hit, the stage itself is the target. The whole path is remembered so
        // that reportLost() can still reach the parents once the target is gone.
        const std::vector<Ptr<Node>> path = chainFrom((hit ? hit : this)->shared());
        current =
            touches_.insert(current, {.id = id, .target = path.front(), .path = {path.begin(), path.end()}});
    } else if (phase == TouchPhase::Began || current == touches_.end()) {
        // A second Began for a known finger, and a move or end of an unknown one, are ignored.
        return;
    }
    current->global = global;
    current->phase = phase;
    const TouchEvent event{*current, touches_};
    current->phase = TouchPhase::Stationary;

    const Ptr<Node> target = current->target.lock();
    const bool lost = !target || !target->onStage();
    if (phase == TouchPhase::Ended || lost) {
        // The record goes before any handler runs, since a handler may call back into the stage
        // and change touches_.
        touches_.erase(current);
    }
    if (lost) {
        reportLost(event.touch);
    } else {
        dispatch(event);
    }
}

void Stage::dispatch(const TouchEvent& event) {
    const Touch& touch = event.touch;
    const std::vector<Ptr<Node>> chain = chainFrom(touch.target.lock());
    // Judged first: an inner handler may open something over the node, and the tap is still the node's.
    const auto released =
        touch.phase == TouchPhase::Ended && !touch.scrolled ? hitTest(touch.global) : nullptr;
    const std::vector<Ptr<Node>> tappedNodes = chainFrom(released ? released->shared() : nullptr);
    for (const Ptr<Node>& node : chain) {
        node->onTouch(event);
        node->touched.emit(event);
        // A tap needs the node in both chains: a touch that begins on one child of a button and
        // ends on another taps the button, but neither child.
        if (std::ranges::find(tappedNodes, node) != tappedNodes.end()) {
            node->tapped.emit();
        }
    }
}

void Stage::reportLost(const Touch& touch) {
    for (const std::weak_ptr<Node>& step : touch.path) {
        if (const Ptr<Node> node = step.lock()) {
            node->onTouchLost();
        }
    }
}

void Stage::cancelTouches() {
    // Loops over a copy, because sendTouch() erases the record of each touch that it ends. Marking
    // the touch as scrolled first keeps dispatch() from seeing a tap.
    for (const Touch& touch : std::vector(touches_)) {
        markScrolled(touch.id);
        sendTouch(touch.id, TouchPhase::Ended, touch.global);
    }
}

bool Stage::isTapOn(const Touch& touch, const Node& node) {
    const Node* hit = touch.scrolled ? nullptr : hitTest(touch.global);
    return hit && hit->isWithin(node);
}

void Stage::markScrolled(int touchId) {
    if (const auto found = std::ranges::find(touches_, touchId, &Touch::id); found != touches_.end()) {
        found->scrolled = true;
    }
}

void Stage::sendKey(const KeyEvent& key, bool down) {
    if (!down) {
        keyUp.emit(key);
    } else if (TextInput* input = focus()) {
        input->pressKey(key.code);
    } else {
        keyDown.emit(key);
    }
}

void Stage::sendText(std::string_view text) {
    if (TextInput* input = focus()) {
        input->insert(text);
    }
}

TextInput* Stage::focus() {
    const Ptr<TextInput> input = focus_.lock();
    // Only while a touch could reach it: not when hidden, off the stage or under a dialog.
    const bool reachable =
        input && input->onStage() && hitTest(input->getBounds(nullptr).centre()) == input.get();
    return reachable ? input.get() : nullptr;
}

void Stage::setFocus(TextInput* input) {
    focus_ = input ? input->shared<TextInput>() : nullptr;
}

} // namespace iron
