/*
 * Turns the text attributes of a cat element into a CatLook. Each attribute with a fixed choice of
 * words has a table from word to enum value, and Read looks them all up by the same rules. A word
 * that is not in its table cannot be used in a drawing.
 */
#include "bake/sprites/cat_attributes.h"

#include <fmt/format.h>
#include <map>

namespace bake {
namespace {

// The keys are views, so they must point at text that outlives the table, as literals do. The map
// is sorted, so an error lists the words in order.
template <typename Value>
using Names = std::map<std::string_view, Value>;

const Names<Pose> Poses{{"sit", Pose::Sit},         {"loaf", Pose::Loaf},   {"curl", Pose::Curl},
                        {"stretch", Pose::Stretch}, {"walk", Pose::Walk},   {"peek", Pose::Peek},
                        {"back", Pose::Back},       {"belly", Pose::Belly}, {"drape", Pose::Drape},
                        {"wave", Pose::Wave},       {"stand", Pose::Stand}, {"cheer", Pose::Cheer},
                        {"pounce", Pose::Pounce}};
const Names<Coat> Coats{
    {"snow", Coat::Snow},     {"ginger", Coat::Ginger},       {"silver", Coat::Silver},   {"calico", Coat::Calico},
    {"tuxedo", Coat::Tuxedo}, {"points", Coat::Points},       {"blue", Coat::Blue},       {"cow", Coat::Cow},
    {"mocha", Coat::Mocha},   {"soot", Coat::Soot},           {"biscuit", Coat::Biscuit}, {"spotted", Coat::Spotted},
    {"tortie", Coat::Tortie}, {"marmalade", Coat::Marmalade}, {"cocoa", Coat::Cocoa},     {"lilac", Coat::Lilac}};
const Names<Breed> Breeds{{"shorthair", Breed::Shorthair},
                          {"longhair", Breed::Longhair},
                          {"oriental", Breed::Oriental},
                          {"chubby", Breed::Chubby},
                          {"forest", Breed::Forest}};
const Names<Face> Faces{{"calm", Face::Calm},     {"happy", Face::Happy},       {"wide", Face::Wide},
                        {"asleep", Face::Asleep}, {"wink", Face::Wink},         {"smug", Face::Smug},
                        {"blep", Face::Blep},     {"startled", Face::Startled}, {"sad", Face::Sad}};
const Names<Accessory> Accessories{{"none", Accessory::None},     {"bell", Accessory::Bell},
                                   {"bow", Accessory::Bow},       {"scarf", Accessory::Scarf},
                                   {"flower", Accessory::Flower}, {"glasses", Accessory::Glasses},
                                   {"beanie", Accessory::Beanie}, {"bandana", Accessory::Bandana},
                                   {"ribbon", Accessory::Ribbon}, {"partyHat", Accessory::PartyHat}};

// Leaves `value` alone when the attribute is absent: it then reads as "", which no table holds,
// and tests false. An attribute that is present but empty throws like an unknown word. Case
// counts, so "Sit" is unknown.
template <typename Value>
void Read(pugi::xml_attribute attribute, const Names<Value>& names, Value& value) {
    if (const auto found = names.find(attribute.value()); found != names.end()) {
        value = found->second;
    } else if (attribute) {
        std::string known;
        for (const auto& entry : names) {
            known += fmt::format(" {}", entry.first);
        }
        throw std::runtime_error(
            fmt::format("a cat's {} cannot be \"{}\"; choose from{}", attribute.name(), attribute.value(), known));
    }
}

} // namespace

CatLook LookOf(pugi::xml_node cat) {
    // An absent turn or tilt reads as 0. The other fields start from the defaults of CatLook,
    // which stay wherever an attribute is left out.
    CatLook look{.turn = cat.attribute("turn").as_double(), .tilt = cat.attribute("tilt").as_double()};
    Read(cat.attribute("pose"), Poses, look.pose);
    Read(cat.attribute("coat"), Coats, look.coat);
    Read(cat.attribute("breed"), Breeds, look.breed);
    Read(cat.attribute("face"), Faces, look.face);
    Read(cat.attribute("accessory"), Accessories, look.accessory);
    // Only a value with a leading # replaces the default accent: "#ff8800" is read as 0xff8800. A
    // # with nothing after it makes stoul throw.
    if (const std::string accent = cat.attribute("accent").value(); accent.starts_with('#')) {
        look.accent = Hex(std::stoul(accent.substr(1), nullptr, 16));
    }
    return look;
}

} // namespace bake
