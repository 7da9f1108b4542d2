// One object of the scene: a rectangle placed in its parent's, with components and children.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Place.h"

#include <string>

namespace tavorin {

class Graphic;

/// Lengths are canvas units with y up. The world's origin is the centre of the screen.
class Node final : public Object {
public:
    explicit Node(std::string name, const Place& place = {}) : mName(std::move(name)), mPlace(place) {}

    const std::string& name() const { return mName; }
    void setName(std::string name) { mName = std::move(name); }

    // Hierarchy. Children are drawn in order, over their parent.

    Node* parent() const { return mParent; }
    const std::vector<std::unique_ptr<Node>>& children() const { return mChildren; }
    Node& addChild(std::string name, const Place& place = {});
    /// Takes in a tree that was built outside the scene, which wakes its components.
    Node& adopt(std::unique_ptr<Node> child);
    /// Keeps the place, not the world position.
    void setParent(Node& parent);
    void moveToFront();
    bool isWithin(const Node& ancestor) const;

    /// Deactivates now and deletes at the end of the frame. May be asked twice.
    void destroy();
    bool destroyed() const { return mDestroyed; }

    bool active() const { return mActive; }
    bool activeInScene() const { return mActiveInScene; }
    void setActive(bool active);

    // Components.

    /// On a node that is active in the scene, the component wakes within this call.
    template <std::derived_from<Component> T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return mComponents; }

    template <class T>
    T* get() const {
        for (const auto& component : mComponents) {
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return nullptr;
    }

    /// In this node and below it, active or not, in drawing order.
    template <class T>
    std::vector<T*> getAll() const {
        std::vector<T*> found;
        visit([&found](const Node& node) {
            if (T* match = node.get<T>())
                found.push_back(match);
        });
        return found;
    }
    void visit(const std::function<void(const Node&)>& visitor) const;

    // Placement.

    const Place& place() const { return mPlace; }
    void setPlace(const Place& place);
    void setAnchors(Vec2 min, Vec2 max);

    /// The pivot's offset from the anchor.
    Vec2 position() const { return mPlace.position; }
    void setPosition(Vec2 position);
    void setX(float x) { setPosition({x, position().y}); }
    void setY(float y) { setPosition({position().x, y}); }
    Vec2 worldPosition() const;
    void setWorldPosition(Vec2 position);

    Vec2 size() const;
    void setSize(Vec2 size);
    void setWidth(float width) { setSize({width, size().y}); }
    void setHeight(float height) { setSize({size().x, height}); }
    /// Around the pivot.
    Rect rect() const;

    /// Pictures are rasterised for the unscaled size, so scale is for motion and size is for layout.
    Vec2 scale() const { return mScale; }
    void setScale(Vec2 scale);
    void setScale(float scale) { setScale({scale, scale}); }
    float rotation() const { return mRotation; }
    void setRotation(float degrees);

    const Transform& toWorld() const;
    Vec2 toLocal(Vec2 worldPoint) const { return toWorld().applyInverse(worldPoint); }

    /// Multiplies the opacity of the node and all below it. It has no effect on touches.
    float alpha = 1;
    /// Shifts the node and all below it, in the picture only.
    Vec2 drawOffset;
    /// The physics layer, from 0 to 31.
    int layer = 0;
    /// Touches inside the rectangle stop here, whether or not a component handles them.
    bool touchable = false;
    /// The node and all below it swallow touches without acting on them.
    bool touchesBlocked = false;
    /// What lies outside the rectangle is neither drawn nor touched.
    bool clips = false;

private:
    friend class Painter;
    friend class Scene;

    Component& attach(std::unique_ptr<Component> component);
    std::unique_ptr<Node> detach();
    void refreshActivity();
    void spreadActivity();
    void announceActivity();
    void announceDestruction();
    static void syncActivity(Component& component);

    Vec2 anchorPoint() const;
    void invalidate();
    void refreshGeometry() const;

    std::string mName;
    Node* mParent = nullptr;
    std::vector<std::unique_ptr<Node>> mChildren;
    std::vector<std::unique_ptr<Component>> mComponents;
    std::vector<Graphic*> mGraphics;
    Place mPlace;
    Vec2 mScale{1, 1};
    float mRotation = 0;
    bool mActive = true;
    bool mActiveInScene = false;
    bool mDestroyed = false;

    /// When a node is stale, so is everything below it.
    mutable bool mStale = true;
    mutable Vec2 mSize;
    mutable Transform mToWorld;
};

} // namespace tavorin
