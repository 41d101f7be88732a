import QtQuick
import QtQuick.Layouts
import Lantern.Heroes
import Lantern.Shell
import Lantern.Widgets

// The search above the class cards: one box for heroes (by name or perk) and one for hero perks
// (by name or effect), each completing names as it is typed, the shared result line and a
// button to view what each search found.
ColumnLayout {
    id: root
    required property HeroPerkSearchScript search
    spacing: Theme.gap

    Text {
        Layout.fillWidth: true
        text: "Search"
        color: Theme.accent
        font.family: Theme.displayFont
        font.pixelSize: Theme.fontTitle - 6
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap
        AutoCompleteBox {
            objectName: "heroSearchBox"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            box: root.search.heroComplete
            placeholderText: "Hero name or perk"
        }
        HeroButton {
            Layout.fillWidth: false
            Layout.preferredWidth: 280
            Layout.alignment: Qt.AlignTop
            objectName: "findHeroes"
            text: "Find Heroes"
            onClicked: root.search.SearchTypedHeroes()
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap
        AutoCompleteBox {
            objectName: "perkSearchBox"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            box: root.search.perkComplete
            placeholderText: "Perk name or effect"
        }
        HeroButton {
            Layout.fillWidth: false
            Layout.preferredWidth: 280
            Layout.alignment: Qt.AlignTop
            objectName: "findPerks"
            text: "Find Perks"
            onClicked: root.search.SearchTypedPerks()
        }
    }
    Text {
        Layout.fillWidth: true
        visible: text !== ""
        text: root.search.resultText
        textFormat: Text.PlainText
        color: Theme.text
        wrapMode: Text.WordWrap
        font.pixelSize: Theme.fontBody
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap
        visible: root.search.heroesButtonVisible || root.search.perksButtonVisible
        HeroButton {
            objectName: "viewHeroes"
            visible: root.search.heroesButtonVisible
            text: "View Heroes"
            onClicked: root.search.ShowHeroes()
        }
        HeroButton {
            objectName: "viewPerks"
            visible: root.search.perksButtonVisible
            text: "View Perks"
            onClicked: root.search.ShowPerks()
        }
    }
}
