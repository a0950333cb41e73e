import QtQuick

// A catalogue artist's page.
CataloguePage {
    objectName: "catalogueArtistScreen"
}
