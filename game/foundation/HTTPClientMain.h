#pragma once

#include "engine/core/Routine.h"
#include "game/foundation/HTTPData.h"
#include "game/foundation/HTTPTransport.h"
#include "game/foundation/SingletonGame.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ZubGame {

// What a finished request hands its callback. A failed request (no answer, or a status
// outside 200-299) reads as a failure: isSuccess() is false and text() is empty.
class HTTPResponseCallback {
public:
    explicit HTTPResponseCallback(std::shared_ptr<const WebRequest> request) : data(std::move(request)) {}

    std::shared_ptr<const WebRequest> data;

    bool isSuccess() const { return data && data->succeeded(); }
    // The response body of a successful request.
    std::string text() const { return isSuccess() ? data->body() : std::string(); }
    std::string error() const { return data ? data->error() : std::string("no request"); }
};

// Sends form POSTs and query GETs on timed routines; each finished request reaches its
// callback once, on a later frame. Nothing in the game sends requests yet.
class HTTPClientMain : public Quillon::SingletonGame<HTTPClientMain> {
public:
    using Callback = std::function<void(const HTTPResponseCallback&)>;

    void POST(std::string urlPost, std::optional<HTTPFields> data, Callback callback);
    void POSTFullUrl(std::string urlPost, std::optional<HTTPFields> data, Callback callback);
    void GET(std::string urlPost, HTTPFields data, Callback callback);
    void GETFullUrl(std::string urlPost, HTTPFields data, Callback callback);
    void GETFullUrl(std::string urlPost, Callback callback);

private:
    engine::Routine GetDataPost(std::string urlPost, std::optional<HTTPFields> data, Callback callback);
    engine::Routine GetDataGet(std::string url, Callback callback);
    static engine::Routine Finish(std::shared_ptr<WebRequest> request, Callback callback);
};

// Sends a request through the installed transport and ends once it has finished.
engine::Routine SendAndWait(std::shared_ptr<WebRequest> request);

} // namespace ZubGame
