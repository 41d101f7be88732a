/*
 * Extends the titled-text page with a picture found by the entry's title and a height worked out
 * from its text. load() only adds a log line before the base class takes over, and updateCurrent()
 * does the work for the entry at index().
 */
#include "pve/weapons/MonsterViewControl.h"

#include "platform/Log.h"
#include "pve/weapons/GearPictures.h"

#include <algorithm>

namespace lantern {

MonsterViewControl::MonsterViewControl(const GearPictures& pictures, Panel* tweener, QObject* parent)
    : TitledTextViewControl(tweener, parent)
    , m_pictures(pictures)
{
}

void MonsterViewControl::load(int index, const std::vector<TitledText>& texts)
{
    Log::debug(QStringLiteral("weapons"), QStringLiteral("Loading monster index:") + QString::number(index));
    TitledTextViewControl::load(index, texts);
}

double MonsterViewControl::getHeightForText(const QString& infoText)
{
    const qsizetype e = infoText.size() / kCharsPerLine;
    const qsizetype r = infoText.count(QLatin1Char('\n')) + 1;
    Log::debug(QStringLiteral("weapons"),
        QStringLiteral("R: ") + QString::number(r) + QStringLiteral(" ER:") + QString::number(e));
    // With 300 characters and two line breaks, e is 5 and r is 3, giving 5 * 80 = 400. An empty
    // text counts as one line, 80, and is raised to 160.
    return std::max(double(std::max(e, r)) * kLineHeight, kMinTextHeight);
}

void MonsterViewControl::updateCurrent()
{
    const int i = index();
    // An index outside the list leaves the entry on screen untouched.
    if (i < 0 || i >= int(texts().size())) {
        return;
    }
    const TitledText& entry = texts()[size_t(i)];
    // Pictures are looked up by the title with its spaces removed.
    QString iconName = entry.title;
    iconName.remove(QLatin1Char(' '));
    const PictureRef picture = m_pictures.monsterIcon(iconName);
    m_image = picture.source;
    m_imageSize = picture.size;
    m_textHeight = getHeightForText(entry.text);
    updateNeighbours();
    // A text box of 400 and a picture 200 high give 400 + 100 + 200 + 10 = 710.
    show(entry.title, entry.text, m_textHeight + 100 + m_imageSize.height() + kFramePadding);
}

} // namespace lantern
