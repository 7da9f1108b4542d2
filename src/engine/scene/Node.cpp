/*
 * Keeps a tree of nodes in which each parent owns its children, and carries activity and geometry
 * down it. A change of activity first settles the flags of the whole subtree, then wakes,
 * activates or deactivates the components, children before parents. A change of placement only
 * marks the subtree stale; sizes and transforms are worked out when next read, with the parent's
 * first. Destruction deactivates at once and leaves deletion to the scene.
 */
#include "engine/scene/Node.h"

#include "engine/draw/Graphic.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace tavorin {
namespace {

auto positionOf(std::vector<std::unique_ptr<Node>>& siblings, const Node* node) {
    return std::find_if(siblings.begin(), siblings.end(),
                        [node](const auto& each) { return each.get() == node; });
}

} // namespace

Node& Node::addChild(std::string name, const Place& place) {
    return adopt(std::make_unique<Node>(std::move(name), place));
}

Node& Node::adopt(std::unique_ptr<Node> child) {
    Node& node = *mChildren.emplace_back(std::move(child));
    node.mParent = this;
    node.invalidate();
    node.refreshActivity();
    return node;
}

std::unique_ptr<Node> Node::detach() {
    const auto position = positionOf(mParent->mChildren, this);
    // The pointer is moved out before the erase, which would otherwise delete this node. A caller
    // that drops the result deletes the whole tree.
    std::unique_ptr<Node> self = std::move(*position);
    mParent->mChildren.erase(position);
    mParent = nullptr;
    return self;
}

void Node::setParent(Node& parent) {
    // The node keeps its activity flag while detached, so a move between two active parents runs
    // no hooks.
    if (&parent != mParent)
        parent.adopt(detach());
}

void Node::moveToFront() {
    const auto position = positionOf(mParent->mChildren, this);
    std::rotate(position, position + 1, mParent->mChildren.end());
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (mParent && mParent->isWithin(ancestor));
}

void Node::visit(const std::function<void(const Node&)>& visitor) const {
    visitor(*this);
    for (const auto& child : mChildren)
        child->visit(visitor);
}

void Node::destroy() {
    // The flag is set first, so setActive can no longer switch the node on, and a second call,
    // even from a hook, ends here.
    if (std::exchange(mDestroyed, true))
        return;
    scene().deleteLater(*this);
    setActive(false);
}

void Node::setActive(bool active) {
    mActive = active && !mDestroyed;
    refreshActivity();
}

Component& Node::attach(std::unique_ptr<Component> component) {
    Component& added = *mComponents.emplace_back(std::move(component));
    added.mNode = this;
    if (auto* graphic = dynamic_cast<Graphic*>(&added))
        mGraphics.push_back(graphic);
    syncActivity(added);
    return added;
}

// The flags of the whole tree change before any component hears of it, so that hooks see a settled scene.
void Node::refreshActivity() {
    if (mActiveInScene == (mActive && mParent && mParent->mActiveInScene))
        return;
    spreadActivity();
    announceActivity();
}

void Node::spreadActivity() {
    mActiveInScene = mActive && mParent && mParent->mActiveInScene;
    for (const auto& child : mChildren)
        child->spreadActivity();
}

// By index, because hooks add children and components.
void Node::announceActivity() {
    for (std::size_t index = 0; index < mChildren.size(); ++index)
        mChildren[index]->announceActivity();
    for (std::size_t index = 0; index < mComponents.size(); ++index)
        syncActivity(*mComponents[index]);
}

// Brings one component in line with its node: it wakes once, then hears only of changes. The
// node's flag is read again after the wake, since onWake may have hidden the node.
void Node::syncActivity(Component& component) {
    if (component.mNode->mActiveInScene && !std::exchange(component.mAwake, true))
        component.wake();
    if (component.mActive == component.mNode->mActiveInScene) {
        // A routine started by a wake that then hid the node must end too.
        component.mSpell += component.mActive ? 0 : 1;
        return;
    }
    // Flipped before the hook, so that a nested call from within it compares against the new
    // state.
    component.mActive = !component.mActive;
    if (component.mActive) {
        component.onActivate();
    } else {
        ++component.mSpell;
        component.onDeactivate();
    }
}

void Node::announceDestruction() {
    for (std::size_t index = 0; index < mChildren.size(); ++index)
        mChildren[index]->announceDestruction();
    for (const auto& component : mComponents) {
        // Clearing the flag keeps onDestroy to components that have woken, and to one call each.
        if (std::exchange(component->mAwake, false))
            component->onDestroy();
    }
}

void Node::setPlace(const Place& place) {
    mPlace = place;
    invalidate();
}

void Node::setAnchors(Vec2 min, Vec2 max) {
    mPlace.anchorMin = min;
    mPlace.anchorMax = max;
    invalidate();
}

void Node::setPosition(Vec2 position) {
    if (std::exchange(mPlace.position, position) != position)
        invalidate();
}

Vec2 Node::anchorPoint() const {
    if (!mParent)
        return {};
    const Vec2 fraction = mPlace.anchorMin + (mPlace.anchorMax - mPlace.anchorMin) * mPlace.pivot;
    // In a parent 200 wide with its pivot at 0.5, an anchor at 1 gives 200 * (1 - 0.5) = 100,
    // measured from the parent's pivot.
    return mParent->size() * (fraction - mParent->mPlace.pivot);
}

Vec2 Node::worldPosition() const {
    return mParent ? mParent->toWorld().apply(anchorPoint() + mPlace.position) : mPlace.position;
}

void Node::setWorldPosition(Vec2 position) {
    const Vec2 local = mParent ? mParent->toLocal(position) : position;
    if (!std::isnan(local.x))
        setPosition(local - anchorPoint());
}

Vec2 Node::size() const {
    refreshGeometry();
    return mSize;
}

void Node::setSize(Vec2 size) {
    // Under a parent 200 wide with anchors 0 and 1, a width of 150 is stored as -50, so the node
    // still grows with the parent.
    const Vec2 delta = mParent ? size - mParent->size() * (mPlace.anchorMax - mPlace.anchorMin) : size;
    if (std::exchange(mPlace.sizeDelta, delta) != delta)
        invalidate();
}

Rect Node::rect() const {
    const Vec2 min = -(size() * mPlace.pivot);
    return {min, min + size()};
}

void Node::setScale(Vec2 scale) {
    if (std::exchange(mScale, scale) != scale)
        invalidate();
}

void Node::setRotation(float degrees) {
    if (std::exchange(mRotation, degrees) != degrees)
        invalidate();
}

const Transform& Node::toWorld() const {
    refreshGeometry();
    return mToWorld;
}

void Node::invalidate() {
    // A stale node has only stale nodes below it, so the walk can stop here.
    if (std::exchange(mStale, true))
        return;
    for (const auto& child : mChildren)
        child->invalidate();
}

void Node::refreshGeometry() const {
    if (!std::exchange(mStale, false))
        return;
    const Vec2 right = mRotation == 0 ? Vec2{1, 0} : direction(mRotation);
    mToWorld = {right * mScale.x, Vec2{-right.y, right.x} * mScale.y, anchorPoint() + mPlace.position};
    mSize = mPlace.sizeDelta;
    if (mParent) {
        // Reading the parent refreshes it too, so a fresh node never hangs under a stale one.
        mToWorld = mParent->toWorld() * mToWorld;
        mSize += mParent->size() * (mPlace.anchorMax - mPlace.anchorMin);
    }
}

} // namespace tavorin
