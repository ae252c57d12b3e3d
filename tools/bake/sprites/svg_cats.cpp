/*
 * Replaces `<cat>` elements in SVG text with the paths that a `Pen` records while the cat is
 * drawn. `CatWriter` turns the element's children into costume callbacks; when the drawing code
 * calls one, the marks made so far are written first and the layer is copied in after them, so
 * document order matches drawing order. A last flush writes the remaining marks, then the original
 * layers are removed. The clip counter is shared by the cats of a document, which keeps their ids
 * apart.
 */
#include "bake/sprites/svg_cats.h"

#include "bake/sprites/cat_attributes.h"

#include <fmt/format.h>
#include <map>
#include <sstream>

namespace bake {
namespace {

using Node = pugi::xml_node;

// The element names a costume may use, with the member each fills. `CostumeOf` throws on others.
const std::map<std::string_view, Costume::Layer Costume::*> Layers{
    {"behind", &Costume::behind}, {"clothes", &Costume::clothes}, {"overBody", &Costume::overBody},
    {"collar", &Costume::collar}, {"face", &Costume::face},       {"hat", &Costume::hat},
    {"held", &Costume::held},     {"inFront", &Costume::inFront},
};

std::string Notation(Point point) {
    return fmt::format("{:.2f},{:.2f}", point.x, point.y);
}

std::string Notation(const Outline& outline) {
    std::string text;
    for (const auto& [verb, to, first, second] : outline.Steps()) {
        switch (verb) {
        case Outline::Verb::Move: text += 'M' + Notation(to); break;
        case Outline::Verb::Line: text += 'L' + Notation(to); break;
        // Path data wants both control points ahead of the end point, whereas a step lists its end
        // point first.
        case Outline::Verb::Curve: text += 'C' + Notation(first) + ' ' + Notation(second) + ' ' + Notation(to); break;
        case Outline::Verb::Close: text += 'Z'; break;
        }
    }
    return text;
}

std::string Notation(Colour colour) {
    // Colour channels go from 0..1 to 0..255, so 0.5 becomes 128. Alpha stays a fraction, as
    // `rgba()` expects.
    const auto byte = [](float channel) { return std::lround(channel * 255); };
    return fmt::format("rgba({},{},{},{})", byte(colour.red), byte(colour.green), byte(colour.blue), colour.alpha);
}

std::string Notation(const Transform& map) {
    return fmt::format("matrix({} {} {} {} {})", map.xAxis.x, map.xAxis.y, map.yAxis.x, map.yAxis.y,
                       Notation(map.origin));
}

/// Turns one `<cat>` element into a group of plain paths.
class CatWriter {
public:
    CatWriter(Node cat, int& clipCount)
        : _cat(cat), _clipCount(clipCount), _pen(cat.attribute("stroke-width").as_double()) {}

    void Write() {
        // Listed before drawing starts, because the paths are appended to this same element and
        // must survive the removal below.
        const std::vector<Node> layers(_cat.begin(), _cat.end());
        const Costume costume = CostumeOf(layers);
        const std::string_view shown = _cat.attribute("show").as_string("all");
        if (shown == "head") {
            DrawCatHead(_pen, LookOf(_cat), costume);
        } else if (shown == "overEdge") {
            DrawCatOverEdge(_pen, LookOf(_cat));
        } else {
            DrawCat(_pen, LookOf(_cat), costume);
        }
        WriteNewMarks();

        // The new name also ends the search in `WithCatsDrawn`, which goes on for as long as it
        // finds a `<cat>`.
        _cat.set_name("g");
        for (const Node layer : layers) {
            _cat.remove_child(layer);
        }
    }

private:
    Costume CostumeOf(const std::vector<Node>& layers) {
        Costume costume;
        for (const Node layer : layers) {
            const auto found = Layers.find(layer.name());
            if (found == Layers.end()) {
                throw std::runtime_error(fmt::format("a cat's costume has no layer <{}>", layer.name()));
            }
            // Holds `this`, so the costume must not outlive the writer. It is a local of `Write`,
            // which draws with it at once.
            costume.*found->second = [this, layer](Pen&) { WriteLayer(layer); };
        }
        return costume;
    }

    void WriteLayer(Node layer) {
        // Marks drawn before this layer have to precede it in the document, or they would cover
        // it.
        WriteNewMarks();
        Node placed = Clipped(_pen.CurrentClip().get()).append_child("g");
        placed.append_attribute("transform") = Notation(_pen.CurrentTransform()).c_str();
        // The copy takes the layer's whole content and is renamed to a group, as a name like `hat`
        // means nothing in SVG.
        placed.append_copy(layer).set_name("g");
    }

    void WriteNewMarks() {
        // Only the marks since the last call: with 5 recorded and 3 written, the last 2.
        for (const Mark& mark : std::span(_pen.Marks()).subspan(_written)) {
            Node path = Clipped(mark.clip.get()).append_child("path");
            path.append_attribute("d") = Notation(mark.path).c_str();
            path.append_attribute("fill") = Notation(mark.fill).c_str();
            path.append_attribute("stroke") = Notation(mark.line).c_str();
            path.append_attribute("stroke-width") = mark.lineWidth;
        }
        _written = _pen.Marks().size();
    }

    /// The node to append to so as to draw on top of everything so far, within `region`.
    Node Clipped(const ClipRegion* region) {
        if (!region) {
            return _cat;
        }
        const std::string id = fmt::format("cat-clip-{}", ++_clipCount);
        // The outer regions are opened first and this one is nested in them, so that what is drawn
        // is cut to where they all overlap.
        Node outer = Clipped(region->outer.get());
        Node clipPath = outer.append_child("clipPath");
        clipPath.append_attribute("id") = id.c_str();
        clipPath.append_child("path").append_attribute("d") = Notation(region->outline).c_str();

        Node inside = outer.append_child("g");
        inside.append_attribute("clip-path") = fmt::format("url(#{})", id).c_str();
        return inside;
    }

    Node _cat;
    int& _clipCount;
    Pen _pen;
    std::size_t _written = 0;
};

} // namespace

bool HasCats(const std::string& svg) {
    // The space means that a cat without attributes is not found. Those from `ExpandShorthand`
    // match, as its rule always writes a `stroke-width`.
    return svg.find("<cat ") != std::string::npos;
}

std::string WithCatsDrawn(const std::string& svg) {
    pugi::xml_document document;
    document.load_buffer(svg.data(), svg.size());
    int clipCount = 0;
    // Searched afresh each time, since `Write` changes the tree. A cat inside another's costume is
    // copied along with its layer and found in a later round.
    while (const Node cat = document.select_node("//cat").node()) {
        CatWriter(cat, clipCount).Write();
    }
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return text.str();
}

} // namespace bake
