import QtQuick
import Kelvara

// The goods sort: the game frame with the goods sets and the shelves.
GameScreen {
    session: GoodsSession { objectName: "goodsSession" }
    configPage: Component { GoodsConfig {} }
    playPage: Component { GoodsPlay {} }
}
