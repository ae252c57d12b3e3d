#pragma once

#include "engine/scene/node.h"

namespace lanternook {

/// A template for a subtree of the scene: an XML file of content/screens, or a function. A cheap value; may be empty.
class Prefab {
public:
    /// Fills in a root that is not in the scene yet, so no callback runs while it does.
    using Builder = std::function<void(Node& root)>;

    Prefab() = default;
    Prefab(std::string name, Builder build);

    /// The template content/screens/`path`.xml. Throws `ContentError` when there is none.
    static Prefab Named(std::string_view path);
    static bool Exists(std::string_view path);
    static std::vector<std::string> AllPaths();

    /// Builds a copy under `parent` (at the top of the scene when there is none) and, if that makes it active, runs its
    /// creation callbacks. A fault in the template throws `ContentError` with its file and line, and adds nothing.
    Node& Instantiate(const Ref<Node>& parent) const;
    /// The same, for a template whose root carries a `T`.
    template <class T>
    T& Instantiate(const Ref<Node>& parent) const {
        return Instantiate(parent).GetComponent<T>();
    }

    /// A copy that is in no scene and runs no callback: for looking inside a template, or checking it.
    std::shared_ptr<Node> Build() const;

    const std::string& Name() const { return _name; }
    explicit operator bool() const { return _build != nullptr; }

private:
    std::string _name;
    std::shared_ptr<const Builder> _build;
};

} // namespace lanternook
