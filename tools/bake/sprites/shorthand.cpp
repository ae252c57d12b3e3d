/*
 * Walks a source drawing and writes a second document in which shorthand elements have become
 * groups, paths and clip paths. `ExpandShorthand` builds the root and hands the children to an
 * `Expander`, which recurses through `Children` and `Element`: a table picks the rule for a
 * shorthand name, and other names are copied. A `Scope` passes down by value with the variables,
 * outline weight and include depth, so what one element changes reaches its descendants but not
 * its siblings. The clip counter runs on across the whole walk.
 */
#include "bake/sprites/shorthand.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>

namespace bake {
namespace {

using Node = pugi::xml_node;

// Sixteen nested includes pass and the seventeenth throws, which ends a cycle before it exhausts
// the stack.
constexpr int DeepestInclude = 16;
/// The outline of a cat in a drawing that has none of its own.
constexpr double CatLine = 2;
// `Place` turns these into a transform and `AppendCopy` leaves them out, so both must go by the
// same list. The entries are literals because `Place` hands `data()` over as a null-terminated
// string.
constexpr std::array<std::string_view, 4> PlacementAttributes{"at", "rotate", "scale", "flip"};

/// What an element inherits from those around it.
struct Scope {
    // Not owned. `Include` points it at a local, which lives until the recursion below it has
    // returned.
    const Variables* variables;
    /// The outline's weight in the units of this scope; 0 where there is no outline.
    double line = 0;
    int includeDepth = 0;

    std::string Text(Node element, const char* attribute, const char* otherwise = "") const {
        return variables->Expand(element.attribute(attribute).as_string(otherwise));
    }

    // A list gives its first number, so "12,-4" reads as 12. Absent or blank text gives
    // `otherwise`, and text that is no number throws.
    double Number(Node element, const char* attribute, double otherwise) const {
        const std::vector<double> numbers = NumbersIn(Text(element, attribute));
        return numbers.empty() ? otherwise : numbers.front();
    }
};

// pugixml would append a second attribute of the same name, so the old one goes first. That lets
// the rules override what `AppendCopy` brought along.
void Set(Node element, const char* name, const std::string& value) {
    element.remove_attribute(name);
    element.append_attribute(name) = value.c_str();
}

void Set(Node element, const char* name, double value) {
    Set(element, name, fmt::format("{:.4g}", value));
}

// Copies the attributes without the children, which the caller expands itself. Variables are
// resolved here, since the output has no palette to look them up in.
Node AppendCopy(Node parent, const char* name, Node from, const Scope& scope) {
    Node copy = parent.append_child(name);
    for (const pugi::xml_attribute attribute : from.attributes()) {
        if (std::ranges::count(PlacementAttributes, attribute.name()) == 0) {
            Set(copy, attribute.name(), scope.variables->Expand(attribute.value()));
        }
    }
    return copy;
}

/// The node to draw `from` into: `parent`, or a group in it that moves there while the outline keeps its weight.
Node Place(Node from, Node parent, Scope& scope) {
    if (std::ranges::none_of(PlacementAttributes, [from](auto name) { return !from.attribute(name.data()).empty(); })) {
        return parent;
    }
    const double scale = scope.Number(from, "scale", 1);
    const bool isFlipped = scope.Text(from, "flip") == "true";
    Node group = parent.append_child("g");
    // SVG applies these from right to left: the drawing is scaled and flipped about its own
    // origin, then turned, then moved.
    Set(group, "transform",
        fmt::format("translate({}) rotate({}) scale({} {})", scope.Text(from, "at", "0,0"),
                    scope.Number(from, "rotate", 0), isFlipped ? -scale : scale, scale));
    // A weight of 3 under a scale of 2 becomes 1.5, which the group's transform brings back to 3.
    // `scope` is a reference so that the rule that runs next sees the new weight.
    scope.line /= scale;
    if (scope.line > 0) {
        Set(group, "stroke-width", scope.line);
    }
    return group;
}

class Expander {
public:
    explicit Expander(ArtLibrary& library) : _library(library) {}

    void Children(Node from, Node into, const Scope& scope) {
        for (const Node child : from.children()) {
            if (child.type() == pugi::node_element) {
                Element(child, into, scope);
            } else {
                into.append_child(pugi::node_pcdata).set_value(scope.variables->Expand(child.value()).c_str());
            }
        }
    }

private:
    // `scope` is a copy because `Place` changes its weight for this element alone.
    void Element(Node from, Node parent, Scope scope) {
        using Rule = void (Expander::*)(Node, Node, Scope);
        static const std::map<std::string_view, Rule> Rules{
            {"include", &Expander::Include}, {"rod", &Expander::Rod},       {"union", &Expander::Union},
            {"clip", &Expander::Clip},       {"mirror", &Expander::Mirror}, {"repeat", &Expander::Repeat},
            {"cat", &Expander::Cat},
        };
        const std::string_view name = from.name();
        // Tested before `Place`, so that a skipped element leaves no empty group behind. Since
        // `display` is expanded, a variable can switch an element off.
        if (name == "variant" || name == "defaults" || scope.Text(from, "display") == "none") {
            return;
        }
        const Node into = Place(from, parent, scope);
        const auto rule = Rules.find(name);
        (this->*(rule == Rules.end() ? &Expander::Plain : rule->second))(from, into, scope);
    }

    void Plain(Node from, Node into, Scope scope) {
        scope.line = scope.Number(from, "stroke-width", scope.line);
        Children(from, AppendCopy(into, from.name(), from, scope), scope);
    }

    void Include(Node from, Node into, Scope scope) {
        // The count is in this call's own copy, so it measures nesting: twenty includes side by
        // side are fine.
        if (++scope.includeDepth > DeepestInclude) {
            throw std::runtime_error("a drawing includes itself");
        }
        const Node source = _library.Source(scope.Text(from, "src"));
        Variables variables = _library.VariablesOf(source, scope.Text(from, "variant"));
        // Each attribute of the include becomes a variable of the source, over the source's own
        // value. It is expanded with the includer's variables, so this must come before
        // `scope.variables` is switched.
        for (const pugi::xml_attribute attribute : from.attributes()) {
            variables.Set(attribute.name(), scope.variables->Expand(attribute.value()));
        }

        Node group = into.append_child("g");
        Set(group, "opacity", scope.Text(from, "opacity", "1"));
        scope.line = scope.Number(from, "stroke-width", scope.line);
        scope.variables = &variables;
        // A weight from the include or its surroundings wins, and the source's own counts only
        // where that is 0. With 2 around it, a source that asks for 3 is drawn with 2. From here
        // on, text is expanded with the source's variables.
        scope.line = scope.line > 0 ? scope.line : scope.Number(source, "stroke-width", 0);
        Set(group, "fill", scope.Text(source, "fill", "inherit"));
        Set(group, "stroke", scope.Text(source, "stroke", "none"));
        Set(group, "stroke-width", scope.line);
        Children(source, group, scope);
    }

    void Rod(Node from, Node into, Scope scope) {
        const Node outline = AppendCopy(into, "path", from, scope);
        Set(outline, "fill", "none");
        // The copy is taken before the first path is restyled, and lies on top of it. A rod 4 wide
        // with a line of 1 gets an outline 6 wide beneath, of which 1 shows on either side.
        into.append_copy(outline);
        Set(outline, "stroke", scope.variables->Expand("$ink"));
        Set(outline, "stroke-width", scope.Number(from, "stroke-width", 0) + 2 * scope.line);
    }

    /// The fills cover the inner half of the outlines, and with it every line where the shapes overlap.
    void Union(Node from, Node into, Scope scope) {
        const Node outlines = AppendCopy(into, "g", from, scope);
        const Node fills = AppendCopy(into, "g", from, scope);
        // A stroke is centred on its edge, so a line of 2 is drawn 4 wide and its outer 2 stay
        // visible. The scope is doubled too, because a placed child writes its own `stroke-width`
        // from it.
        scope.line = 2 * scope.Number(from, "stroke-width", scope.line);
        Set(outlines, "stroke-width", scope.line);
        Set(fills, "stroke", "none");
        Children(from, outlines, scope);
        Children(from, fills, scope);
    }

    /// A shape whose children are drawn inside it, under its outline.
    void Clip(Node from, Node into, Scope scope) {
        const std::string id = fmt::format("clip-{}", ++_clipCount);
        Node clipPath = into.append_child("clipPath");
        Set(clipPath, "id", id);
        Set(clipPath.append_child("path"), "d", scope.Text(from, "d"));

        // The shape is drawn twice, its fill here beneath the children and its outline after them,
        // so that they cannot cover the line.
        Set(AppendCopy(into, "path", from, scope), "stroke", "none");
        const Node inside = into.append_child("g");
        Set(inside, "clip-path", fmt::format("url(#{})", id));
        Children(from, inside, scope);
        Set(AppendCopy(into, "path", from, scope), "fill", "none");
    }

    void Mirror(Node from, Node into, Scope scope) {
        Node group = AppendCopy(into, "g", from, scope);
        Children(from, group, scope);
        const Node reflection = group.append_child("g");
        Set(reflection, "transform", "scale(-1 1)");
        // Expanded a second time rather than copied, so that clips inside get ids of their own.
        // The reflection is about x = 0 of the group: what stands at 10 appears again at -10.
        Children(from, reflection, scope);
    }

    void Repeat(Node from, Node into, Scope scope) {
        Node group = AppendCopy(into, "g", from, scope);
        const int count = static_cast<int>(scope.Number(from, "count", 1));
        // Without a `step` the copies share out a full turn: a count of 8 gives `rotate(45)`.
        const std::string step = scope.Text(from, "step", fmt::format("rotate({})", 360.0 / count).c_str());
        std::string transform;
        for (int index = 0; index < count; ++index) {
            const Node copy = group.append_child("g");
            Set(copy, "transform", transform);
            Children(from, copy, scope);
            // Steps accumulate: the first copy has an empty transform, the second one step and the
            // third two, so each is placed relative to the one before.
            transform += step + ' ';
        }
    }

    void Cat(Node from, Node into, Scope scope) {
        const Node cat = AppendCopy(into, from.name(), from, scope);
        // The weight is the cat's own, else the inherited one, else `CatLine`. It is written out
        // because `CatWriter` takes its pen's weight from this attribute.
        scope.line = scope.Number(from, "stroke-width", scope.line > 0 ? scope.line : CatLine);
        Set(cat, "stroke-width", scope.line);
        Set(cat, "stroke", scope.variables->Expand("$ink"));
        Children(from, cat, scope);
    }

    ArtLibrary& _library;
    int _clipCount = 0;
};

} // namespace

pugi::xml_document ExpandShorthand(pugi::xml_node source, const Variables& variables, ArtLibrary& library) {
    Scope scope{&variables};
    scope.line = scope.Number(source, "stroke-width", 0);
    // A missing size reads as 0 and is refused along with those below 1.
    if (scope.Number(source, "width", 0) < 1 || scope.Number(source, "height", 0) < 1) {
        throw std::runtime_error("the root needs a width and a height");
    }

    pugi::xml_document document;
    const Node root = AppendCopy(document, "svg", source, scope);
    Set(root, "xmlns", "http://www.w3.org/2000/svg");
    Set(root, "stroke-linejoin", scope.Text(source, "stroke-linejoin", "round"));
    Set(root, "stroke-linecap", scope.Text(source, "stroke-linecap", "round"));
    Expander(library).Children(source, root, scope);
    return document;
}

std::vector<double> NumbersIn(std::string_view text) {
    constexpr std::string_view Separators = ", ";
    std::vector<double> numbers;
    for (std::size_t at = text.find_first_not_of(Separators); at != std::string_view::npos;) {
        // `from_chars` stops at the first character that cannot belong to the number. "12px"
        // therefore gives 12 and then throws at the "p", while "1-2" gives 1 and -2.
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), numbers.emplace_back());
        if (error != std::errc()) {
            throw std::runtime_error(fmt::format("\"{}\" is not a list of numbers", text));
        }
        at = text.find_first_not_of(Separators, end - text.data());
    }
    return numbers;
}

} // namespace bake
