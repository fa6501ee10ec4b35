import QtQuick
import Kelvara

// Eye gymnastics: the game frame with its options and the exercise stage;
// its end card says the eyes are refreshed.
GameScreen {
    session: EyeGymSession { objectName: "eyeGymSession" }
    configPage: Component { EyeGymConfig {} }
    playPage: Component { EyeGymPlay {} }
    resultGlyph: "checkmark-circle"
    resultTitleKey: "eyeDoneTitle"
    resultSubtitleKey: "eyeDoneSub"
}
