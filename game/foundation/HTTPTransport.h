#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ZubGame {

// One web request and, once finished, its outcome. A request has failed when the host did
// not answer (ConnectionError) or answered with a status outside 200-299 (ProtocolError).
class WebRequest {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError };

    WebRequest(std::string method, std::string url, std::vector<std::pair<std::string, std::string>> form = {})
        : method_(std::move(method)), url_(std::move(url)), form_(std::move(form)) {}

    const std::string& method() const { return method_; }
    const std::string& url() const { return url_; }
    const std::vector<std::pair<std::string, std::string>>& form() const { return form_; }

    Result result() const { return result_; }
    bool isDone() const { return result_ != Result::InProgress; }
    bool succeeded() const { return result_ == Result::Success; }
    long responseCode() const { return responseCode_; }
    const std::string& error() const { return error_; }
    // The bytes received, whatever the status.
    const std::string& body() const { return body_; }

    // Called by the transport, on the main thread, exactly once.
    void Answer(long responseCode, std::string body);
    void Fail(std::string error);

private:
    std::string method_;
    std::string url_;
    std::vector<std::pair<std::string, std::string>> form_;
    Result result_ = Result::InProgress;
    long responseCode_ = 0;
    std::string error_;
    std::string body_;
};

// Carries requests to the network. A transport finishes each request on the main thread
// (a threaded one posts its answers through the world's queue). The one installed at start
// has no network and fails every request.
class HTTPTransport {
public:
    virtual ~HTTPTransport() = default;
    virtual void Send(const std::shared_ptr<WebRequest>& request) = 0;

    static void Install(std::shared_ptr<HTTPTransport> transport);
    static HTTPTransport& Current();
};

} // namespace ZubGame
