/*
 * Sends requests to the game's server and hands the outcome of each to one of two callbacks. Post
 * puts the server's address before a path and goes through SendWebRequest, which builds the
 * request and picks the callback once the response is in. A refusal in the server's own words
 * still comes as a success, so callers test the body with IsErrorReply.
 */
#include "game/services/account/request_manager.h"

#include "engine/core/strings.h"
#include "game/foundation/remote/remote_values.h"
#include "game/foundation/util/list_extensions.h"
#include "game/foundation/util/to_text.h"
#include "game/services/admin/admin_controller.h"

namespace lanternook {

void RequestManager::SendWebRequest(const std::string& url, const HttpForm& parameters, RequestType requestType,
                                    const ReplyCallback& successCallback, const Action& failCallback) const {
    const bool isPost = requestType == RequestType::POST;
    if (isPost)
        AdminController::Log(
            Format("Request Manager: Sending POST request.{}\n{}", url, DictionaryExtensions::Display(parameters)));

    // The callbacks are held by the lambda itself, as the reply comes after this call has returned
    // and its reference parameters may be gone.
    const auto finish = [isPost, onSuccess = successCallback.Pinned(),
                         onFail = failCallback.Pinned()](const HttpResponse& response) {
        if (isPost)
            AdminController::Log(Format("Request Manager: POST Request Result: {}{}", ToText(response.result),
                                        response.IsSuccess() ? "" : " Error: " + response.error));
        if (response.IsSuccess())
            onSuccess(response.body);
        else
            onFail();
    };
    // A GET carries its parameters in the address: "a/b" with id 7 is asked as "a/b?id=7". The "?"
    // is added in every case, so the address given must have no query of its own.
    Http::Send(isPost ? HttpRequest{.url = url, .form = parameters}
                      : HttpRequest{.url = url + "?" + Http::Encode(parameters)},
               Unbound(finish));
}

void RequestManager::Post(std::string_view path, const HttpForm& form, const ReplyCallback& successCallback,
                          const Action& failCallback) const {
    SendWebRequest(Remote().ServerURL + std::string(path), form, RequestType::POST, successCallback, failCallback);
}

// The word counts in either case and anywhere in the reply, so a good reply must not contain it.
// SignInManager therefore looks for the refusals it treats specially, such as "no such user",
// before it asks this.
bool IsErrorReply(std::string_view reply) {
    return Contains(ToLower(reply), "error");
}

} // namespace lanternook
