/*
 * Turns each public call into a routine that sends one request and reports its outcome. The
 * routine creates the WebRequest, and Finish waits in SendAndWait before it calls the callback.
 * Success and failure take the same path, so the callback must look at the response to tell them
 * apart. Routine parameters are taken by value because the coroutine outlives the call that
 * started it.
 */
#include "game/foundation/HTTPClientMain.h"

namespace ZubGame {

engine::Routine SendAndWait(std::shared_ptr<WebRequest> request) {
    HTTPTransport::Current().Send(request);
    // The frame keeps the request alive. GCC 12 destroys the captures of a lambda temporary
    // inside a co_await twice, so the predicate captures only a plain pointer.
    const WebRequest* pending = request.get();
    co_await engine::WaitUntil([pending] { return pending->isDone(); });
}

engine::Routine HTTPClientMain::Finish(std::shared_ptr<WebRequest> request, Callback callback) {
    co_await SendAndWait(request);
    // An empty callback is allowed; the request has been sent all the same.
    if (callback) callback(HTTPResponseCallback(request));
}

void HTTPClientMain::POST(std::string urlPost, std::optional<HTTPFields> data, Callback callback) {
    StartRoutine("GetDataPost", GetDataPost(std::move(urlPost), std::move(data), std::move(callback)));
}

void HTTPClientMain::POSTFullUrl(std::string urlPost, std::optional<HTTPFields> data, Callback callback) {
    POST(std::move(urlPost), std::move(data), std::move(callback));
}

void HTTPClientMain::GET(std::string urlPost, HTTPFields data, Callback callback) {
    // GenerateURL gives "?" even for no fields, so urlPost must come without a query of its own.
    StartRoutine("GetDataGet", GetDataGet(urlPost + HTTPData::GenerateURL(data), std::move(callback)));
}

void HTTPClientMain::GETFullUrl(std::string urlPost, HTTPFields data, Callback callback) {
    GET(std::move(urlPost), std::move(data), std::move(callback));
}

void HTTPClientMain::GETFullUrl(std::string urlPost, Callback callback) {
    // The address is used as given, with nothing appended.
    StartRoutine("GetDataGet", GetDataGet(std::move(urlPost), std::move(callback)));
}

engine::Routine HTTPClientMain::GetDataPost(std::string urlPost, std::optional<HTTPFields> data, Callback callback) {
    // Absent data becomes an empty form.
    auto request = std::make_shared<WebRequest>("POST", std::move(urlPost), data ? std::move(*data) : HTTPFields{});
    co_await Finish(request, std::move(callback));
}

engine::Routine HTTPClientMain::GetDataGet(std::string url, Callback callback) {
    co_await Finish(std::make_shared<WebRequest>("GET", std::move(url)), std::move(callback));
}

} // namespace ZubGame
