/*
 * Shared reply and request-body helpers for the HTTP handlers. Each answer helper sets both status
 * and body, so a handler can return straight after calling one. The body reader answers a refusal
 * itself, so a caller that gets nullopt must not answer again.
 */
#include "Replies.h"

#include <algorithm>
#include <cctype>

namespace lantern::contentserver {

void answerText(httplib::Response& res, int status, std::string_view text)
{
    res.status = status;
    res.set_content(std::string(text) + "\n", std::string(kTextType));
}

void answerJson(httplib::Response& res, int status, const nlohmann::ordered_json& document)
{
    res.status = status;
    res.set_content(document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), std::string(kJsonType));
}

void answerWrongMethod(httplib::Response& res, std::string_view allowed)
{
    res.set_header("Allow", std::string(allowed));
    answerText(res, 405, "Method not allowed; use " + std::string(allowed));
}

std::optional<nlohmann::json> readJsonObject(const httplib::Request& req, httplib::Response& res)
{
    // The media type alone decides; parameters such as "; charset=UTF-8" may follow it.
    std::string type = req.get_header_value("Content-Type");
    // Without a ';', find gives npos and the whole value stays. " Application/JSON ;
    // charset=UTF-8" ends up as "application/json".
    type = type.substr(0, type.find(';'));
    type.erase(std::remove_if(type.begin(), type.end(), [](unsigned char c) { return std::isspace(c); }), type.end());
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::tolower(c); });
    if (type != "application/json") {
        answerJson(res, 415, { { "error", "The body must be marked application/json" } });
        return std::nullopt;
    }
    // With exceptions off, malformed text parses to a discarded value, which is not an object, so
    // it gets the same 400 as an array or a number.
    nlohmann::json body = nlohmann::json::parse(req.body, nullptr, false);
    if (!body.is_object()) {
        answerJson(res, 400, { { "error", "The body must be a JSON object" } });
        return std::nullopt;
    }
    return body;
}

std::optional<std::string> stringMember(const nlohmann::json& object, const char* name)
{
    // On a value that is not an object, find gives end(), so the result is nullopt.
    const auto it = object.find(name);
    if (it == object.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

} // namespace lantern::contentserver
