/*
 * Answers GET requests for the news path with the document from the content tree, asking the host
 * for it on each request and passing the text on unparsed.
 */
#include "NewsService.h"

#include "Replies.h"

namespace lantern::contentserver {

namespace {

    constexpr std::string_view kNewsPath = "app-data/prod/news.json";

} // namespace

NewsService::NewsService(ServiceHost& host)
    : host_(host)
{
}

bool NewsService::owns(std::string_view key) const
{
    return key == kNewsPath;
}

void NewsService::serve(const ServiceRequest& request, httplib::Response& res)
{
    if (request.http.method != "GET") return answerWrongMethod(res, "GET");
    auto document = host_.readContent(kNewsPath);
    // Without a document the answer is a 404 with no body set here.
    if (!document) {
        res.status = 404;
        return;
    }
    res.set_content(std::move(*document), std::string(kJsonType));
}

} // namespace lantern::contentserver
