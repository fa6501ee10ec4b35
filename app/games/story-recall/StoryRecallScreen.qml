import QtQuick
import Kelvara

// Story recall: the game frame with the test's structure; the story, the
// distractors and the two recalls.
GameScreen {
    session: StoryRecallSession { objectName: "storyRecallSession" }
    configPage: Component { StoryRecallConfig {} }
    playPage: Component { StoryRecallPlay {} }
}
