import QtQuick

// A catalogue album's page.
CataloguePage {
    objectName: "catalogueAlbumScreen"
    album: true
}
