/*
 * Turns JSON text into a Json and back by way of nlohmann's library. Reading builds no tree of the
 * library's own: its parser calls a Reader, which stacks the objects and arrays still open and
 * hands each to its parent when it ends, so that the outermost value is finished last. The
 * library's errors leave as JsonError. Writing copies the value into the library's ordered type
 * and dumps that.
 */
#include "engine/data/json_value.h"

#include <nlohmann/json.hpp>

namespace lanternook {
namespace {

using Parsed = nlohmann::ordered_json;

constexpr int DeepestNesting = 64;

Parsed ToParsed(const Json& json) {
    switch (json.GetKind()) {
    case Json::Kind::Bool: return json.AsBool();
    case Json::Kind::Integer: return json.AsInt64();
    case Json::Kind::Real: return json.AsDouble();
    case Json::Kind::String: return json.AsString();
    case Json::Kind::List: {
        Parsed items = Parsed::array();
        for (const Json& item : json.Items())
            items.push_back(ToParsed(item));
        return items;
    }
    case Json::Kind::Map: {
        Parsed members = Parsed::object();
        // The names are known to differ, so each goes at the end without a search.
        auto& object = members.get_ref<Parsed::object_t&>();
        object.reserve(json.Members().size());
        for (const auto& [name, value] : json.Members())
            object.Parsed::object_t::Container::emplace_back(name, ToParsed(value));
        return members;
    }
    default: return nullptr;
    }
}

/// Builds the value as the text is read. With `repeatedNames`, the first of two members of the outermost object with
/// one name counts; without, the later, in the place of the first.
class Reader {
public:
    explicit Reader(std::vector<std::string>* repeatedNames) : _repeatedNames(repeatedNames) {}

    Json Result() { return std::move(_result); }

    bool null() { return Add(Json()); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(std::int64_t value) { return Add(value); }
    bool number_unsigned(std::uint64_t value) {
        // The library reports integers without a minus sign here, even 42. From
        // 9223372036854775808 up they do not fit std::int64_t and become reals, which may round.
        return Add(std::in_range<std::int64_t>(value) ? Json(value) : Json(static_cast<double>(value)));
    }
    bool number_float(double value, const std::string&) { return Add(value); }
    bool string(std::string& value) { return Add(std::move(value)); }
    bool binary(Parsed::binary_t&) { return Add(Json()); }

    bool start_object(std::size_t) {
        Enter();
        _open.push_back({.value = Json::Map{}});
        return true;
    }
    bool key(std::string& name) {
        Enter();
        Open& object = _open.back();
        object.isKept = true;
        // A size of 1 means the outermost object, so a name repeated deeper down is not reported.
        // For {"a":1,"a":2,"a":3} the value 1 stays and "a" is added twice.
        if (_repeatedNames && _open.size() == 1 && object.value.Has(name)) {
            _repeatedNames->push_back(name);
            object.isKept = false;
        }
        object.name = std::move(name);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) {
        Enter();
        _open.push_back({.value = Json::List{}});
        return true;
    }
    bool end_array() { return Close(); }

    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& error) {
        throw error;
    }

private:
    /// An object or an array whose end has not come yet.
    struct Open {
        Json value;
        /// An object's member whose value is being read.
        std::string name;
        // When false, the coming value is still read in full, then dropped in Place.
        bool isKept = true;
    };

    void Enter() const {
        // Runs before the push, so a 65th container can still open, but a name or an item inside
        // it throws.
        if (std::ssize(_open) > DeepestNesting)
            throw JsonError("nested too deeply");
    }

    bool Add(Json value) {
        Enter();
        return Place(std::move(value));
    }

    bool Place(Json value) {
        if (_open.empty()) {
            _result = std::move(value);
        } else if (Open& open = _open.back(); open.value.IsList()) {
            open.value.Add(std::move(value));
        } else if (open.isKept) {
            open.value.Set(open.name, std::move(value));
        }
        return true;
    }

    bool Close() {
        // The value is moved out before the pop destroys its entry, and the pop comes before
        // Place, so that the last entry is then the parent.
        Json value = std::move(_open.back().value);
        _open.pop_back();
        return Place(std::move(value));
    }

    std::vector<std::string>* _repeatedNames;
    std::vector<Open> _open;
    Json _result;
};

Json ParseText(std::string_view text, std::vector<std::string>* repeatedNames) {
    Reader reader(repeatedNames);
    try {
        // The returned flag can be ignored, as each callback returns true or throws. A JsonError
        // from the nesting check is not one of the library's exceptions and passes the catch
        // unchanged.
        Parsed::sax_parse(text, &reader);
    } catch (const Parsed::exception& error) {
        throw JsonError(error.what());
    }
    return reader.Result();
}

} // namespace

Json Json::Parse(std::string_view text) {
    return ParseText(text, nullptr);
}

Json Json::ParseKeepingFirst(std::string_view text, std::vector<std::string>& repeatedNames) {
    return ParseText(text, &repeatedNames);
}

std::string Json::ToText() const {
    // Without the replacing handler, dump would throw on bytes that are not UTF-8, and
    // Json::Expect needs this text for its own message.
    return ToParsed(*this).dump(-1, ' ', false, Parsed::error_handler_t::replace);
}

} // namespace lanternook
