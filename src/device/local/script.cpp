/*
 * Holds the one script that the local services consult, and applies JSON members to it. Set reads
 * each member into a copy, through ReadMember, and replaces the shared script only when all of
 * them were valid. Code that calls Get at the moment of use sees the new answers from then on.
 */
#include "device/local/script.h"

#include "engine/core/enums.h"
#include "engine/core/global.h"
#include "engine/core/strings.h"
#include "engine/net/http.h"

namespace lanternook {
namespace {

template <class Enum>
void ReadChoice(const Json& value, Enum& choice) {
    // Parsed apart from the target, which keeps its value when the text matches none.
    const std::optional<Enum> parsed = ParseEnum<Enum>(value.AsString());
    if (!parsed)
        throw JsonError(Format("'{}' is not one of its values", value.AsString()));
    choice = *parsed;
}

void ReadSignIn(const std::string& answer, DeviceScript& script) {
    using enum DeviceScript::SignIn;
    // Any other text is a user id: "tester" means success as "tester". After "fail" or "ask" the
    // earlier user id remains.
    script.signIn = answer == "fail" ? Fail : answer == "ask" ? Ask : Succeed;
    if (script.signIn == Succeed)
        script.userId = answer;
}

void ReadMember(std::string_view name, const Json& value, DeviceScript& script) {
    // An unknown name ends in an error, so a misspelt one isn't ignored. `revenue` is merged:
    // sources that aren't named keep their amounts.
    if (name == "rewarded")
        ReadChoice(value, script.rewarded);
    else if (name == "interstitial")
        ReadChoice(value, script.interstitial);
    else if (name == "purchase")
        ReadChoice(value, script.purchase);
    else if (name == "signIn")
        ReadSignIn(value.AsString(), script);
    else if (name == "consent")
        ReadChoice(value, script.consent);
    else if (name == "review")
        ReadChoice(value, script.review);
    else if (name == "backend")
        ReadChoice(value, script.backend);
    else if (name == "fetch")
        ReadChoice(value, script.fetch);
    else if (name == "notifications")
        script.notificationsPermitted = value.AsBool();
    else if (name == "deviceId")
        script.deviceId = value.AsString();
    else if (name == "revenue")
        for (const auto& [source, amount] : value.Members())
            script.revenue[source] = amount.AsDouble();
    else
        throw JsonError("there is no such member");
}

} // namespace

DeviceScript& DeviceScript::Get() {
    return Global<DeviceScript>();
}

DeviceScript DeviceScript::ForPlayer() {
    // Members left out here keep their defaults, so `backend` and `fetch` still succeed by
    // themselves.
    return {.rewarded = Rewarded::Ask,
            .interstitial = Interstitial::Ask,
            .purchase = Purchase::Ask,
            .signIn = SignIn::Ask,
            .consent = Consent::Ask,
            .review = Review::Ask,
            .remoteValues = std::nullopt,
            .hasPlayer = true};
}

void DeviceScript::Set(const Json& members) {
    DeviceScript changed = *this;
    // Starts from the present state, so leaving out `network` changes nothing.
    bool isReachable = Http::IsReachable();
    for (const auto& [name, value] : members.Members()) {
        try {
            if (name == "network")
                isReachable = value.AsBool();
            else
                ReadMember(name, value, changed);
        } catch (const JsonError& error) {
            // Puts the member's name in front, as in "purchase: 'x' is not one of its values".
            throw JsonError(Format("{}: {}", name, error.what()));
        }
    }
    *this = std::move(changed);
    // Comes last because it acts outside the copy: done inside the loop, it would stay in force
    // when a later member throws.
    Http::SetReachable(isReachable);
}

} // namespace lanternook
