/*
 * Answers HTTP requests on loopback from a script that a test can swap while the server runs on
 * its own thread. A routed request goes through Record, which notes its name and runs the script
 * under the mutex, then through Send, which builds the response outside the lock. A script must
 * not call back into the methods that take that mutex, which is not recursive.
 */
#include "server/scripted_server.h"

#include <utility>

#include <httplib.h>

namespace lanternook {
namespace {

void Send(const ScriptedServer::Answer& answer, httplib::Response& response) {
    response.status = answer.status;
    if (answer.isCutShort) {
        // Returning false aborts the transfer after half the announced length: of 7 bytes, 3 are
        // sent.
        const auto sendHalf = [body = answer.body](std::size_t, std::size_t, httplib::DataSink& sink) {
            sink.write(body.data(), body.size() / 2);
            return false;
        };
        response.set_content_provider(answer.body.size(), "application/zip", sendHalf);
    } else {
        response.set_content(answer.body, "application/zip");
    }
}

} // namespace

ScriptedServer::ScriptedServer() : _http(std::make_unique<httplib::Server>()) {
    Always({.status = 404});
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
        Send(Record(request.path), response);
    };
    _http->Get("/development/Android/.*", answer).set_keep_alive_max_count(1);
    // The game's own server is only ever posted to.
    _http->Post("/.*", answer);
    _address = "http://127.0.0.1:" + std::to_string(_http->bind_to_any_port("127.0.0.1")) + "/";
    _listener = std::thread([this] { _http->listen_after_bind(); });
    // A stop that came before the server ran could go unheard, and the destructor's join would
    // then not return.
    while (!_http->is_running())
        std::this_thread::yield();
}

ScriptedServer::~ScriptedServer() {
    _http->stop();
    _listener.join();
}

void ScriptedServer::Always(const Answer& answer) {
    AnswerWith([answer](const std::string&) { return answer; });
}

void ScriptedServer::AnswerWith(std::function<Answer(const std::string&)> script) {
    const std::scoped_lock lock(_mutex);
    _script = std::move(script);
}

std::vector<std::string> ScriptedServer::TakeRequests() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_requests, {});
}

ScriptedServer::Answer ScriptedServer::Record(const std::string& path) {
    const std::scoped_lock lock(_mutex);
    // Without a slash, npos + 1 wraps to 0 and the whole path is kept.
    _requests.push_back(path.substr(path.rfind('/') + 1));
    return _script(_requests.back());
}

} // namespace lanternook
