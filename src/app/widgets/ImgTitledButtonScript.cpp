#include "app/widgets/ImgTitledButtonScript.h"

#include "app/DialogPanelScript.h"
#include "app/widgets/ColorResolveScript.h"
#include "platform/FileStore.h"

namespace lantern {
namespace {

    // Picture names are plain names with words separated by blanks ("rough ore"): letters, digits,
    // blanks, "-", "_", "'" and inner dots, so a name can never leave the resources folder.
    bool isPictureName(const QString& name)
    {
        if (name.isEmpty() || name.size() > 100 || name.startsWith(QLatin1Char('.'))
            || name.contains(QLatin1String(".."))) {
            return false;
        }
        for (const QChar c : name) {
            if (!c.isLetterOrNumber() && c != QLatin1Char(' ') && c != QLatin1Char('-') && c != QLatin1Char('_')
                && c != QLatin1Char('\'') && c != QLatin1Char('.')) {
                return false;
            }
        }
        return true;
    }

    void appendItems(QString& out, const std::vector<QString>& items)
    {
        for (const QString& item : items) {
            out += QStringLiteral("\n - ") + item;
        }
    }

} // namespace

ImgTitledButtonScript::ImgTitledButtonScript(DialogPanelScript* infoDialog, QObject* parent)
    : QObject(parent)
    , m_infoDialog(infoDialog)
{
}

QString ImgTitledButtonScript::imageUrl(const QString& img)
{
    // The picture name comes from a data set and becomes part of a resource path.
    const QString path = QStringLiteral("Images/Resources/") + img + QStringLiteral(".png");
    // A picture that is not shipped shows the row's placeholder.
    if (!isPictureName(img) || !FileStore::resourceExists(path)) {
        return {};
    }
    return QStringLiteral("qrc:/") + path;
}

void ImgTitledButtonScript::init(const Resource& resource, const ColorResolveScript& colors)
{
    m_resource = resource;
    m_image = imageUrl(resource.img);
    m_frameColor = colors.getColorForRarity(resource.rarity);
}

QString ImgTitledButtonScript::infoText(const Resource& resource)
{
    QString text = QStringLiteral("Used for: ");
    appendItems(text, resource.uses);
    text += QStringLiteral("\n\nObtained from: ");
    appendItems(text, resource.sources);
    if (!resource.tiers.empty()) {
        text += QStringLiteral("\n\nTiers: ");
        appendItems(text, resource.tiers);
    }
    return text;
}

void ImgTitledButtonScript::clicked()
{
    if (m_infoDialog) {
        m_infoDialog->showPanel(m_resource.name, infoText(m_resource));
    }
}

} // namespace lantern
