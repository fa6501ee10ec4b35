import QtQuick
import Kelvara

// Anagrams: the game frame with the word length, the theme and the clue
// switch; ten words to rebuild.
GameScreen {
    session: AnagramsSession { objectName: "anagramsSession" }
    configPage: Component { AnagramsConfig {} }
    playPage: Component { AnagramsPlay {} }
}
