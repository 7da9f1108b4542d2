/*
 * Looks up a recipe by path and class, runs it on a fresh node and only then hands that node to
 * the parent.
 */
#include "engine/scene/Templates.h"

#include "engine/Engine.h"

#include <stdexcept>

namespace tavorin {

Node& Templates::instantiate(const std::string& path, std::type_index type, Node& parent) const {
    const auto recipe = mRecipes.find({path, type});
    if (recipe == mRecipes.end())
        throw std::logic_error("there is no template " + path);
    // A found path is long enough to cut, since add() puts the folder in front of each key:
    // "Prefabs/NewBall" names the node "NewBall".
    auto root = std::make_unique<Node>(path.substr(kTemplateFolder.size()));
    recipe->second(*root);
    return parent.adopt(std::move(root));
}

Templates& templates() {
    return engineState<Templates>();
}

} // namespace tavorin
