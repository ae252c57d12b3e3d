#pragma once

#include "engine/net/http.h"

namespace lanternook {

enum class RequestType { GET, POST };

/// The client of the game's own server. A request has no time-out and no retry; one of its two callbacks follows in a
/// later frame.
class RequestManager {
public:
    using ReplyCallback = Delegate<void(const std::string&)>;

    void SendWebRequest(const std::string& url, const HttpForm& parameters, RequestType requestType,
                        const ReplyCallback& successCallback, const Action& failCallback = {}) const;
    /// Posts a form to a path of the game's server.
    void Post(std::string_view path, const HttpForm& form, const ReplyCallback& successCallback,
              const Action& failCallback = {}) const;
};

/// The server refuses with an ordinary reply that says so.
bool IsErrorReply(std::string_view reply);

} // namespace lanternook
