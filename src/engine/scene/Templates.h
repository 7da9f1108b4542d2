// The table of templates: named recipes that build a tree of nodes around one component.
#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/TypeName.h"

#include <map>
#include <typeindex>

namespace tavorin {

constexpr std::string_view kTemplateFolder = "Prefabs/";

/// A template is known by its path and by the class at its root.
class Templates {
public:
    template <class T>
    void add(const std::string& name, std::type_identity_t<std::function<void(T&)>> build) {
        mRecipes[{std::string(kTemplateFolder) + name, typeid(T)}] = [build = std::move(build)](Node& root) {
            build(root.add<T>());
        };
    }

    /// Named after its class.
    template <class T>
    void add(void (*build)(T&)) {
        add<T>(typeName<T>(), build);
    }

    /// Throws std::logic_error for a template that is not in the table.
    Node& instantiate(const std::string& path, std::type_index type, Node& parent) const;

private:
    std::map<std::pair<std::string, std::type_index>, std::function<void(Node&)>> mRecipes;
};

Templates& templates();

/// Builds the template at a path such as "Prefabs/NewBall" and puts it under the parent.
template <class T>
T& instantiate(const std::string& path, Node& parent) {
    return *templates().instantiate(path, typeid(T), parent).template get<T>();
}

/// The same for the template that is named after the class.
template <class T>
T& instantiate(Node& parent) {
    return instantiate<T>(std::string(kTemplateFolder) + typeName<T>(), parent);
}

/// Builds a component and its tree in place. It wakes only when the build has set its fields.
template <class T, std::invocable<T&> Build>
T& assemble(Node& parent, const Place& place, Build build) {
    auto root = std::make_unique<Node>(typeName<T>(), place);
    T& component = root->template add<T>();
    build(component);
    parent.adopt(std::move(root));
    return component;
}

} // namespace tavorin
