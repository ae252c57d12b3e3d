#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace lanternook {

/// A web server on loopback that answers as a test tells it to, and remembers what it was asked.
class ScriptedServer {
public:
    struct Answer {
        std::string body;
        int status = 200;
        /// Promises the whole body, and hangs up half way.
        bool isCutShort = false;
    };

    /// An address at which nobody listens.
    static constexpr const char* RefusingAddress = "http://127.0.0.1:1/";

    ScriptedServer();
    ~ScriptedServer();

    const std::string& Address() const { return _address; }
    /// The answer to every request from now on. At first it is 404.
    void Always(const Answer& answer);
    /// `script` is given the last part of the path, and runs on the server's threads.
    void AnswerWith(std::function<Answer(const std::string& name)> script);
    /// The last part of each request's path, since the last call.
    std::vector<std::string> TakeRequests();

private:
    Answer Record(const std::string& path);

    std::unique_ptr<httplib::Server> _http;
    std::string _address;
    std::thread _listener;
    std::mutex _mutex;
    std::function<Answer(const std::string&)> _script;
    std::vector<std::string> _requests;
};

} // namespace lanternook
