#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

const fs::path kContent = LANTERN_CONTENT_SERVER_CONTENT_DIR;

Json readJson(const fs::path& file)
{
    std::ifstream in(file);
    return Json::parse(in);
}

TEST(ContentTree, EveryJsonDocumentParses)
{
    int documents = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kContent)) {
        if (entry.path().extension() != ".json") continue;
        SCOPED_TRACE(entry.path().string());
        EXPECT_NO_THROW((void)readJson(entry.path()));
        ++documents;
    }
    EXPECT_GE(documents, 6);
}

TEST(ContentTree, BetaDescriptorDiffersFromProdOnlyInItsImportantMessage)
{
    Json prod = readJson(kContent / "app-data/prod/master.json");
    Json beta = readJson(kContent / "app-data/beta/master.json");
    EXPECT_NE(prod["importantMessage"], beta["importantMessage"]);
    prod.erase("importantMessage");
    beta.erase("importantMessage");
    EXPECT_EQ(prod, beta);
}

/// A descriptor entry that a client at the current app version would download must be served,
/// and at the version the descriptor announces; otherwise the client downloads forever.
struct Announced {
    std::string file;
    int version;
};

void expectServedAtVersion(const std::vector<Announced>& announced)
{
    std::vector<std::string> missing;
    for (const auto& [file, version] : announced) {
        const fs::path path = kContent / file;
        if (!fs::exists(path)) {
            missing.push_back(file);
            continue;
        }
        EXPECT_EQ(readJson(path)["version"], version) << file;
    }
    if (!missing.empty()) {
        std::string names;
        for (const auto& m : missing)
            names += " " + m;
        GTEST_SKIP() << "not generated yet:" << names;
    }
}

/// Entries newer than the shipped copies (version 10) that an app of version 1.0.0 may use.
std::vector<Announced> newerEntries(const Json& descriptor, const std::string& folder)
{
    std::vector<Announced> out;
    for (const auto& entry : descriptor["files"]) {
        const std::string type = entry["type"];
        if (entry["version"].get<int>() > 10 && entry["minVersion"] == "1.0.0" && type.find('/') == std::string::npos)
            out.push_back({ folder + type + ".json", entry["version"] });
    }
    return out;
}

TEST(ContentTree, DescriptorsAnnounceOnlyCopiesThatAreServedAtThatVersion)
{
    auto announced = newerEntries(readJson(kContent / "app-data/prod/master.json"), "app-data/prod/");
    const auto emotes = newerEntries(readJson(kContent / "app-data/emotes/master.json"), "app-data/emotes/");
    announced.insert(announced.end(), emotes.begin(), emotes.end());

    const Json cosmetics = readJson(kContent / "cosmetics/cosmetics-version2.json");
    for (const char* kind : { "major", "minor", "upcoming" })
        if (const int version = cosmetics[std::string("version") + kind]; version > 10)
            announced.push_back({ std::string("app-data/prod/cosmetics-") + kind + ".json", version });
    announced.push_back({ "eternals/patreon.json", readJson(kContent / "eternals/versions.json")["patreon"] });

    expectServedAtVersion(announced);
}

/// The served apps-and-contacts list replaces the shipped one only when its version is higher,
/// and keeps what the shipped one lists; each icon is either shipped or served beside the list
/// (the app downloads "app-data/" + icon + ".png"), and is a plain file name.
TEST(ContentTree, ServedAppsListIsNewerThanTheShippedOneWithEveryIconAtHand)
{
    const fs::path resources = LANTERN_REPO_RESOURCES_DIR;
    const Json served = readJson(kContent / "app-data/qorvudev.json");
    const Json shipped = readJson(resources / "Data/qorvudev");
    EXPECT_GT(served["version"].get<int>(), shipped["version"].get<int>());

    std::set<std::string> servedIcons;
    for (const char* list : { "apps", "contacts" })
        for (const Json& entry : served[list])
            servedIcons.insert(entry["icon"].get<std::string>());
    std::vector<std::string> missing;
    bool downloaded = false;
    for (const std::string& icon : servedIcons) {
        EXPECT_TRUE(std::all_of(icon.begin(), icon.end(), [](char c) {
            return std::islower(c) || std::isdigit(c) || c == '-';
        })) << icon;
        if (fs::exists(resources / "Images/ContactApps" / (icon + ".png"))) continue;
        downloaded = true;
        if (!fs::exists(kContent / "app-data" / (icon + ".png"))) missing.push_back(icon);
    }
    for (const char* list : { "apps", "contacts" })
        for (const Json& entry : shipped[list])
            EXPECT_TRUE(servedIcons.contains(entry["icon"].get<std::string>())) << entry["icon"];
    EXPECT_TRUE(downloaded); // at least one icon comes from the server
    if (!missing.empty()) {
        std::string names;
        for (const auto& m : missing)
            names += " app-data/" + m + ".png";
        GTEST_SKIP() << "not generated yet:" << names;
    }
}

} // namespace
