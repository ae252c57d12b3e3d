/*
 * Reads the XML files of content/screens into elements, sorts them into templates, styles and
 * pieces, and expands a template into a Blueprint when it is first asked for. Expand, ExpandNode
 * and ExpandPiece call one another down the tree, each element first having its parameters
 * substituted and then its styles merged. A Use travels along to say whose parameters and slot
 * apply. The Library holds both the sources and the finished blueprints, and each part keeps the
 * file and line it came from for error messages.
 */
#include "engine/assets/content.h"
#include "engine/core/global.h"
#include "engine/core/strings.h"
#include "engine/scene/blueprint.h"

#include <map>
#include <pugixml.hpp>

namespace lanternook {
namespace {

using Attribute = Blueprint::Attribute;
using Attributes = Blueprint::Attributes;

/// An XML element that remembers where it was written.
struct Element {
    std::string tag;
    std::string where;
    Attributes attributes;
    std::vector<Element> children;
};

[[noreturn]] void Fail(std::string_view where, std::string_view what) {
    throw ContentError(Format("{}: {}", where, what));
}

std::optional<std::string> Take(Attributes& attributes, std::string_view name) {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found == attributes.end())
        return std::nullopt;
    // The value must be moved out before erase ends the life of the attribute.
    std::string value = std::move(found->value);
    attributes.erase(found);
    return value;
}

// Keeps one attribute per name, with the newest at the end: a=1 b=2 overridden with a=3 becomes
// b=2 a=3. The two lists must be different objects, since one grows while the other is read.
void Override(Attributes& attributes, const Attributes& with) {
    for (const Attribute& attribute : with) {
        Take(attributes, attribute.name);
        attributes.push_back(attribute);
    }
}

class XmlFile {
public:
    explicit XmlFile(const std::filesystem::path& path) : _name(path), _text(Content::Read(path)) {}

    Element Read() {
        pugi::xml_document document;
        if (const auto result = document.load_buffer(_text.data(), _text.size()); !result)
            Fail(Where(result.offset), result.description());
        return Convert(document.document_element());
    }

private:
    Element Convert(const pugi::xml_node& node) {
        // The position is taken before any child is converted, which keeps the offsets passed to
        // Where rising.
        Element element{node.name(), Where(node.offset_debug())};
        // The parser drops comments and blank text by default, so what fails here is mostly stray
        // text between elements.
        if (node.type() != pugi::node_element)
            Fail(element.where, "text outside an attribute");
        for (const pugi::xml_attribute& attribute : node.attributes())
            element.attributes.push_back({attribute.name(), attribute.value(), element.where});
        for (const pugi::xml_node& child : node.children())
            element.children.push_back(Convert(child));
        return element;
    }

    // Elements come in the order of the text, so counting lines can carry on from the last one.
    std::string Where(std::ptrdiff_t offset) {
        // Counting never goes back: an offset before the last one gets the line already reached.
        // The min keeps an offset past the end from reading beyond the text.
        for (; _counted < std::min(offset, std::ssize(_text)); ++_counted)
            _line += _text[_counted] == '\n';
        return Format("{}:{}", _name, _line);
    }

    std::string _name;
    std::string _text;
    std::ptrdiff_t _counted = 0;
    int _line = 1;
};

/// Everything in content/screens. Styles and pieces are known to every template, wherever they are defined.
struct Library {
    Library() {
        const std::filesystem::path folder = Content::Path("screens");
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            std::filesystem::path path = entry.path().lexically_relative(folder);
            if (path.extension() != ".xml")
                continue;
            // The path keeps its folder, so errors read like screens/menus/main.xml:12, while the
            // template's key becomes menus/main.
            Element root = XmlFile("screens" / path).Read();
            if (root.tag == "Kit" || root.tag == "Piece")
                Define(std::move(root));
            else
                templates[path.replace_extension()] = std::move(root);
        }
    }

    void Define(Element element) {
        if (element.tag == "Kit") {
            for (Element& child : element.children)
                Define(std::move(child));
            return;
        }
        // The name is taken out because the attributes that remain are a style's contents or a
        // piece's parameters with their defaults.
        const auto name = Take(element.attributes, "name");
        if (!name || (element.tag != "Style" && element.tag != "Piece"))
            Fail(element.where, "a kit holds only <Style name=...> and <Piece name=...>");
        if (element.children.size() != (element.tag == "Piece" ? 1 : 0))
            Fail(element.where, "a piece holds exactly one element, and a style none");
        auto& definitions = element.tag == "Style" ? styles : pieces;
        // When the key exists, try_emplace leaves the element unmoved, so its position can still
        // be reported. Styles and pieces have separate maps and may share a name.
        if (const auto [first, isNew] = definitions.try_emplace(*name, std::move(element)); !isNew)
            Fail(element.where, Format("'{}' is already defined at {}", *name, first->second.where));
    }

    std::map<std::string, Element, std::less<>> templates, styles, pieces;
    std::map<std::string, std::shared_ptr<const Blueprint>, std::less<>> expanded;
};

/// One use of a piece: the values of its parameters, and the children that go in its slot.
struct Use {
    std::string piece;
    Attributes parameters;
    // The element that uses the piece, or null when a template is expanded outside any piece. It
    // and the outer use are borrowed and must outlive this one.
    const Element* element = nullptr;
    Use* outer = nullptr;
    int depth = 0;
    bool isSlotFilled = false;
};

// Ends circular definitions as well as deep ones: two pieces that contain each other, or two
// styles that name each other, fail once past this depth.
constexpr int DeepestNesting = 32;

std::string Substitute(const Attribute& attribute, const Use& use) {
    std::string result;
    std::string_view rest = attribute.value;
    // With size=8, "$size,4" becomes "8,4", since a name ends at the first character that is no
    // letter or digit. Inserted values are not scanned again. Outside a piece a dollar sign is
    // plain text.
    for (auto dollar = rest.find('$'); use.element && dollar != rest.npos; dollar = rest.find('$')) {
        const auto end = std::find_if_not(rest.begin() + dollar + 1, rest.end(),
                                          [](unsigned char letter) { return std::isalnum(letter); });
        const std::string_view name(rest.begin() + dollar + 1, end);
        const auto parameter = std::ranges::find(use.parameters, name, &Attribute::name);
        if (parameter == use.parameters.end())
            Fail(attribute.where, Format("the piece '{}' has no parameter '{}'", use.piece, name));
        result.append(rest.substr(0, dollar)).append(parameter->value);
        rest = {end, rest.end()};
    }
    return result.append(rest);
}

Attributes WithStyles(Attributes own, const std::string& where, int depth = 0) {
    Attributes all;
    for (const std::string& name : Words(Take(own, "style").value_or(""))) {
        const auto style = Global<Library>().styles.find(name);
        if (style == Global<Library>().styles.end() || depth > DeepestNesting)
            Fail(where, Format("unknown or circular style '{}'", name));
        // Later styles beat earlier ones, and the element's own attributes beat them all. With
        // style="big red", a color in both comes from red. A style may itself name styles, which
        // it overrides in turn.
        Override(all, WithStyles(style->second.attributes, style->second.where, depth + 1));
    }
    Override(all, own);
    return all;
}

/// Nothing when the element's `when` leaves it out.
std::optional<Attributes> AttributesOf(const Element& element, const Use& use) {
    Attributes attributes;
    for (const Attribute& attribute : element.attributes) {
        std::string value = Substitute(attribute, use);
        // An empty value counts as false, so when="$badge" shows the element only if badge was
        // given some text other than "false".
        if (attribute.name == "when" && (value.empty() || value == "false"))
            return std::nullopt;
        // A parameter left empty leaves its attribute out; a wrong one is the fault of whoever used the piece.
        const bool isPassedIn = value != attribute.value;
        // With an empty label, text="$label" is dropped, but text="" written out is kept. Only
        // substitution inside a piece changes a value, so use.element is set whenever isPassedIn
        // is true.
        if (attribute.name != "when" && !(isPassedIn && value.empty()))
            attributes.push_back({attribute.name, std::move(value),
                                  isPassedIn ? use.element->where + ", in " + attribute.where : attribute.where});
    }
    // Styles come after substitution, so style="$look" works, while a dollar sign inside a style
    // stays as it is.
    return WithStyles(std::move(attributes), element.where);
}

void Expand(const Element& element, Use& use, Blueprint& parent);

void ExpandChildren(const Element& element, Use& use, Blueprint& parent, bool scripts) {
    for (const Element& child : element.children)
        if ((child.tag == "Script") == scripts)
            Expand(child, use, parent);
}

Blueprint ExpandPiece(const Element& element, const Element& piece, Attributes& attributes, Use& outer) {
    Use use{element.tag, piece.attributes, &element, &outer, outer.depth + 1};
    if (use.depth > DeepestNesting)
        Fail(element.where, Format("the piece '{}' contains itself", element.tag));
    // Parameters are taken out of the use's attributes and the piece's defaults fill the gaps. For
    // a piece with label="OK", a use with label="Play" color="red" sets the parameter to Play and
    // leaves color for the piece's root node.
    for (Attribute& parameter : use.parameters)
        parameter.value = Take(attributes, parameter.name).value_or(parameter.value);

    Blueprint holder;
    Expand(piece.children.front(), use, holder);
    // The one element can still yield no node, when its condition leaves it out, or several, when
    // it is itself a Slot.
    if (holder.children.size() != 1)
        Fail(piece.where, "a piece must make one node");
    Blueprint& root = holder.children.front();
    // Without a Slot the children go under the piece's root. They expand with the outer use,
    // because their dollar names belong to the place where they were written. A Slot left out by
    // its condition does not count as filled.
    if (!use.isSlotFilled)
        ExpandChildren(element, outer, root, false);
    return std::move(root);
}

Blueprint ExpandNode(const Element& element, Attributes attributes, Use& use) {
    Blueprint node;
    const auto& pieces = Global<Library>().pieces;
    // Inside a piece its own name means the component, so a piece can dress up the component it is named after.
    if (const auto piece = pieces.find(element.tag); piece != pieces.end() && element.tag != use.piece) {
        node = ExpandPiece(element, piece->second, attributes, use);
    } else {
        if (element.tag != "Node")
            node.scripts.push_back({element.tag, element.where});
        ExpandChildren(element, use, node, false);
    }
    // Components end up in a fixed order: the tag's own or the piece's, then those of the script
    // attribute, then Script children. The builder relies on this list matching the node's
    // components.
    for (const std::string& type : Words(Take(attributes, "script").value_or("")))
        node.scripts.push_back({type, element.where});
    ExpandChildren(element, use, node, true);
    // For a piece, whatever the parameters did not take overrides the attributes of its root node.
    Override(node.attributes, attributes);
    node.where = element.where;
    return node;
}

void Expand(const Element& element, Use& use, Blueprint& parent) {
    auto attributes = AttributesOf(element, use);
    if (!attributes)
        return;
    if (element.tag == "Script") {
        // The type is taken before the attributes are moved, and so is not mistaken for a field.
        const std::string type = Take(*attributes, "type").value_or("");
        parent.scripts.push_back({type, element.where, std::move(*attributes)});
    } else if (element.tag == "Slot" && use.element) {
        use.isSlotFilled = true;
        // A piece with two Slots gets the children expanded into each.
        ExpandChildren(*use.element, *use.outer, parent, false);
    } else {
        parent.children.push_back(ExpandNode(element, std::move(*attributes), use));
    }
}

} // namespace

std::shared_ptr<const Blueprint> Blueprint::Load(std::string_view path) {
    Library& library = Global<Library>();
    const auto source = library.templates.find(path);
    if (source == library.templates.end())
        throw ContentError(Format("unknown template '{}'", path));

    // If expansion throws, the entry stays null and the next Load tries again. Otherwise callers
    // share one blueprint.
    auto& blueprint = library.expanded[source->first];
    if (!blueprint) {
        Use none;
        const Element& root = source->second;
        blueprint = std::make_shared<Blueprint>(ExpandNode(root, WithStyles(root.attributes, root.where), none));
    }
    return blueprint;
}

// Sorted by path, in the form that Load expects.
std::vector<std::string> Blueprint::AllPaths() {
    std::vector<std::string> paths;
    for (const auto& entry : Global<Library>().templates)
        paths.push_back(entry.first);
    return paths;
}

} // namespace lanternook
