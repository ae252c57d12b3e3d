#pragma once

#include "engine/scene/node.h"

namespace lanternook {

/// A template's XML with every style and piece written out: just nodes, components and their attributes.
struct Blueprint {
    struct Attribute {
        std::string name;
        std::string value;
        /// The file and line that gave it, which may be a style's or a piece's.
        std::string where;
    };
    using Attributes = std::vector<Attribute>;

    /// A component with attributes meant for it alone.
    struct Script {
        std::string type;
        std::string where;
        Attributes attributes;
    };

    /// Reads and expands content/screens/`path`.xml, once.
    static std::shared_ptr<const Blueprint> Load(std::string_view path);
    static std::vector<std::string> AllPaths();

    void Build(Node& root) const;

    std::string where;
    /// For the node itself, or for whichever of its components has a field of that name.
    Attributes attributes;
    std::vector<Script> scripts;
    std::vector<Blueprint> children;
};

} // namespace lanternook
