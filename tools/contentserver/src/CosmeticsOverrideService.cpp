/*
 * Answers two content paths from a catalogue file named in the options. The catalogue is read from
 * disk on each request, while its version is taken once in the constructor and written over the
 * one in the tree's version document.
 */
#include "CosmeticsOverrideService.h"

#include "FileText.h"
#include "Replies.h"

namespace lantern::contentserver {

namespace {

    constexpr std::string_view kMajorPath = "app-data/prod/cosmetics-major.json";
    constexpr std::string_view kVersionPath = "cosmetics/cosmetics-version2.json";

} // namespace

CosmeticsOverrideService::CosmeticsOverrideService(ServiceHost& host)
    : host_(host)
{
    // A file that cannot be read, is not a JSON object or has no integer "version" leaves
    // `version_` empty, and the version path then answers 500.
    const auto text = readWholeFile(host_.options().cosmeticsMajorFile);
    if (!text) return;
    const auto document = nlohmann::json::parse(*text, nullptr, false);
    if (document.is_object() && document.contains("version") && document["version"].is_number_integer())
        version_ = document["version"].get<long long>();
}

bool CosmeticsOverrideService::owns(std::string_view key) const
{
    return !host_.options().cosmeticsMajorFile.empty() && (key == kMajorPath || key == kVersionPath);
}

void CosmeticsOverrideService::serve(const ServiceRequest& request, httplib::Response& res)
{
    if (request.http.method != "GET") return answerWrongMethod(res, "GET");
    if (request.key == kMajorPath) {
        auto text = readWholeFile(host_.options().cosmeticsMajorFile);
        if (!text) return answerText(res, 500, "Unreadable cosmetics-major file");
        res.set_content(std::move(*text), std::string(kJsonType));
        return;
    }
    // The tree's version document, announcing the file's version for the major set.
    const auto tree = host_.readContent(kVersionPath);
    nlohmann::ordered_json document
        = tree ? nlohmann::ordered_json::parse(*tree, nullptr, false) : nlohmann::ordered_json::object();
    // A broken or non-object tree document is replaced by an empty object, because setting a
    // member by name below needs an object.
    if (!document.is_object()) document = nlohmann::ordered_json::object();
    if (!version_) return answerText(res, 500, "The cosmetics-major file has no version");
    // Only this member changes: a tree document with "versionmajor" 3 and a file version of 9 goes
    // out with 9 and its other members as they were.
    document["versionmajor"] = *version_;
    answerJson(res, 200, document);
}

} // namespace lantern::contentserver
