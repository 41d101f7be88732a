#pragma once

#include <httplib.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace lantern::contentserver {

inline constexpr std::string_view kJsonType = "application/json; charset=utf-8";
inline constexpr std::string_view kTextType = "text/plain; charset=utf-8";

/// A short plain-text answer, for refusals and control replies.
void answerText(httplib::Response& res, int status, std::string_view text);

/// A JSON answer. Texts that are not valid UTF-8 (a client may send such names) are written with
/// replacement characters instead of failing the answer.
void answerJson(httplib::Response& res, int status, const nlohmann::ordered_json& document);

/// 405 with the methods the path accepts.
void answerWrongMethod(httplib::Response& res, std::string_view allowed);

/// Reads the JSON object of a POST body. A body not marked as JSON answers 415, one that is not a
/// JSON object answers 400; both come back as nullopt with the answer already set.
[[nodiscard]] std::optional<nlohmann::json> readJsonObject(const httplib::Request& req, httplib::Response& res);

/// The member `name` of a request object when it is a string.
[[nodiscard]] std::optional<std::string> stringMember(const nlohmann::json& object, const char* name);

} // namespace lantern::contentserver
