#pragma once

#include "app/widgets/WidgetsDataSets.h"
#include "data/DataControlScript.h"
#include "data/UpdateLog.h"
#include "platform/FileStore.h"
#include "pve/collection/CollectionDataSets.h"
#include "pve/weapons/WeaponsDataSets.h"
#include "pvp/cosmetics/CosmeticsDataSets.h"
#include "root/DataSetDeclarations.h"
#include "support/TestEnv.h"

#include <memory>
#include <nlohmann/json.hpp>

namespace lantern::test {

/// Counts the update checks the store asks for.
struct CountingChecker final : UpdateChecker {
    int checks = 0;
    void CheckForUpdates(DataStoreApi*) override { ++checks; }
};

/// A data store on the test services, reading the real shipped data sets, with every set's
/// record type and ordered places declared as in the app, and its update checks counted.
class DataStoreFixture : public LanternTest {
public:
    /// The shipped document of a set, parsed.
    [[nodiscard]] static nlohmann::json shipped(const QString& name)
    {
        const auto text = FileStore::readResource(QStringLiteral("Data/") + name);
        EXPECT_TRUE(text.has_value()) << name.toStdString();
        return nlohmann::json::parse(text.value_or("{}").toStdString());
    }
    [[nodiscard]] static int shippedVersion(const QString& name) { return shipped(name).at("version").get<int>(); }

protected:
    DataStoreFixture() { store = makeStore(); }

    /// A fresh store with the declarations and the update-check counter.
    [[nodiscard]] std::unique_ptr<DataControlScript> makeStore()
    {
        auto made = std::make_unique<DataControlScript>(*files, firebase, device, settings);
        declareDataSets(*made);
        made->setUpdateChecker(&checker);
        return made;
    }

    /// Writes the persisted copy "data/<name>".
    void persist(const QString& name, const nlohmann::json& doc)
    {
        persistText(name, QByteArray::fromStdString(doc.dump()));
    }
    void persistText(const QString& name, const QByteArray& text)
    {
        ASSERT_TRUE(files->write(QStringLiteral("data/") + name, text));
    }

    /// The update log's lines, newest first.
    [[nodiscard]] QStringList logLines() const
    {
        return store->updateLog().text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    CountingChecker checker;
    std::unique_ptr<DataControlScript> store;
};

} // namespace lantern::test
