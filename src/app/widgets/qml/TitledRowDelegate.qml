import QtQuick
import Lantern.Shell

// One row of a titled-text list: the entry's title; a tap opens it.
ListRow {
    titleFormat: Text.RichText
}
