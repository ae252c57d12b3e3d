/*
 * Builds a template's subtree outside the scene and adopts it whole, so a builder that throws
 * leaves the scene as it was.
 */
#include "engine/scene/prefab.h"

#include "engine/scene/blueprint.h"
#include "engine/scene/scene.h"

namespace lanternook {

Prefab::Prefab(std::string name, Builder build)
    : _name(std::move(name)), _build(std::make_shared<Builder>(std::move(build))) {}

Prefab Prefab::Named(std::string_view path) {
    // Scenes/Home gives Home. Without a slash, rfind returns npos, which wraps to 0 when 1 is
    // added, and the whole path is the name.
    const std::string name(path.substr(path.rfind('/') + 1));
    // Loaded once here; copies of the prefab share the builder and its blueprint.
    return {name, [blueprint = Blueprint::Load(path)](Node& root) { blueprint->Build(root); }};
}

bool Prefab::Exists(std::string_view path) {
    return std::ranges::count(AllPaths(), path) > 0;
}

std::vector<std::string> Prefab::AllPaths() {
    return Blueprint::AllPaths();
}

Node& Prefab::Instantiate(const Ref<Node>& parent) const {
    return Scene::OrRoot(parent).Adopt(Build());
}

std::shared_ptr<Node> Prefab::Build() const {
    if (!_build)
        throw std::logic_error("Instantiated an empty template");
    auto root = New<Node>(_name);
    (*_build)(*root);
    return root;
}

} // namespace lanternook
